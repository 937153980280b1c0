/*
 * Advances a wrapped clock and places the object from its stored rest position, so errors do not
 * add up.
 */
#include "presentation/anim_move_sine.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

void AnimMoveSine::Update() { Step(engine::Time::deltaTime()); }

void AnimMoveSine::Step(float dt) {
  period = std::max(period, 0.1f);
  const float t = _t + dt;
  // With period 1, a time of 2.3 wraps to 0.3.
  _t = std::clamp(t - period * std::floor(t / period), 0.0f, period);
  const float offset = amplitude * std::sin(2 * engine::kPi * _t / period);
  transform().SetLocalPosition(_initialLocalPosition + axis * offset);
}
