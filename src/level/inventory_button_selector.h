#pragma once
// The highlight of the inventory pop-up's selected place: it moves onto the place, shows only
// while a place is selected, and replays its "active" bump each time it moves.
#include "engine/game_object.h"
#include "engine/object.h"
#include "presentation/anim_base.h"

class InventoryButtonSelector : public engine::Component {
 public:
  engine::Handle<AnimBase> activeAnim;

  // Null hides the highlight.
  void MoveTo(engine::GameObject* slot);
};
