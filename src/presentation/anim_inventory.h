#pragma once
// The inventory's button swells when an item lands in it (GiveItemEvent), unless it is still
// swelling from the last one.
#include "foundation/game_events.h"
#include "presentation/anim_scale.h"

class AnimInventory : public AnimScale {
 public:
  void OnGiveItem(GiveItemEvent e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
