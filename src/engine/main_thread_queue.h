#pragma once
// Work posted here runs on the main thread at the start of a later frame. Asynchronous scene
// and resource loads complete through it, so their callbacks never run inside the caller.
#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next call.
  static void RunPending();
  static bool HasPending();
  static void Clear();
};

}  // namespace engine
