#pragma once
// A monster's lunge at the player: over `duration` seconds its object leaves its parent's
// position for the target's and comes back; it touches the player once, at `attackEventAt` of
// the way through. Runs on scaled time, so a paused game holds it.
// TODO(motion): rebase on the curve animations' AnimBase once they exist.
#include <functional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

class MonsterAttack : public engine::Component {
 public:
  static constexpr float DEFAULT_ATTACK_EVENT_AT = 0.35f;
  static constexpr float DEFAULT_DURATION = 1.0f;

  float attackEventAt = DEFAULT_ATTACK_EVENT_AT;
  float duration = DEFAULT_DURATION;
  engine::Handle<engine::GameObject> target;
  std::function<void()> onAttackContact;
  std::function<void(MonsterAttack&)> onFinished;

  void Play();
  bool IsPlaying() const { return _playing; }
  // How far along the way to the target the object is at normalised time u (0 … 1).
  static float Curve(float u);

 protected:
  void Update() override;

 private:
  void Place(float k);

  bool _playing = false;
  float _time = 0;
  engine::Vec3 _targetPosition;
};
