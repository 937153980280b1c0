#pragma once
// The monsters' blows as the player feels them: on PlayerHitEvent the miss, hit or critical
// effect is spawned at this object (the point monsters aim at) with its sound, and on a hit or
// a critical `flash` (the hero's portrait) flashes red.
#include "engine/component.h"
#include "engine/object.h"
#include "foundation/game_events.h"
#include "presentation/anim_base.h"

class FXHitPlayer : public engine::Component {
 public:
  engine::Handle<AnimBase> flash;

  void OnPlayerHit(PlayerHitEvent e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
