#pragma once
// A monster's lunge at the player: over `duration` seconds its object leaves its parent's
// position for the target's and comes back along its curve; it touches the player once, at
// `attackEventAt` of the way through. Runs on scaled time, so a paused game holds it.
#include <functional>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "presentation/anim_base.h"

class MonsterAttack : public AnimBase {
 public:
  static constexpr float DEFAULT_ATTACK_EVENT_AT = 0.35f;
  static constexpr float DEFAULT_DURATION = 1.0f;

  float attackEventAt = DEFAULT_ATTACK_EVENT_AT;
  engine::Handle<engine::GameObject> target;
  std::function<void()> onAttackContact;

  MonsterAttack();
  // A quick wind-up and lunge to the touch at 0.35, then a slower way back.
  static AnimCurve LungeCurve();

 protected:
  void OnPlay() override;
  void Apply(float k) override;

 private:
  engine::Vec3 _targetPosition;
  float _previousTime = 0;
};
