#pragma once
// Short waits and per-frame routines owned by a component: they stop when it is destroyed.
// They run after the update pass, before the late pass.
#include <functional>

#include "engine/component.h"

namespace engine {

class Routines {
 public:
  // Calls `action` once `seconds` have passed (scaled time unless `unscaled`).
  static void InvokeAfter(Component& owner, float seconds, std::function<void()> action, bool unscaled = false);
  // Calls `step` once per frame until it returns false.
  static void Start(Component& owner, std::function<bool()> step);
  // Stops every wait and routine of `owner`.
  static void StopAll(Component& owner);
  static int pendingCount();
};

}  // namespace engine
