#pragma once
// A heal as the player sees it: on PlayerHealEvent sparkles rise from this object and `bump`
// (the hearts) swells once.
#include "engine/component.h"
#include "engine/object.h"
#include "foundation/game_events.h"
#include "presentation/anim_base.h"

class FXHeal : public engine::Component {
 public:
  engine::Handle<AnimBase> bump;

  void OnPlayerHeal(PlayerHealEvent e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
