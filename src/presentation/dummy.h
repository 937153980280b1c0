#pragma once
// A named point in a template (where the boss's projectiles start).
#include "engine/component.h"
#include "engine/game_object.h"

enum class DummyID { Spawn = 0 };

class Dummy : public engine::Component {
 public:
  DummyID ID = DummyID::Spawn;

  // The first active Dummy with that id on `root` or below it, depth first in child order; null
  // when there is none.
  static Dummy* FindInChildren(const engine::GameObject& root, DummyID id);
};
