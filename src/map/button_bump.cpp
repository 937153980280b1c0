/*
 * Eases the scale from 1 + amount back to 1 on unscaled time; a negative _time means at rest.
 */
#include "map/button_bump.h"

#include "engine/game_object.h"
#include "engine/time.h"

void ButtonBump::Restart() {
  _time = 0;
  const float s = 1 + amount;
  transform().SetLocalScale({s, s, 1});
}

void ButtonBump::OnDisable() {
  _time = -1;
  transform().SetLocalScale({1, 1, 1});
}

void ButtonBump::Update() {
  if (_time < 0) return;
  _time += engine::Time::unscaledDeltaTime();
  const float t = _time >= duration ? 1 : _time / duration;
  // Halfway, a quarter of the amount is left: 1.03 with 0.12.
  const float s = 1 + amount * (1 - t) * (1 - t);
  transform().SetLocalScale({s, s, 1});
  if (t >= 1) _time = -1;
}
