#include "presentation/anim_shake.h"

#include <cmath>

#include "engine/game_object.h"

void AnimShake::OnPlay() {
  // A shake started during another keeps the first rest position.
  if (!_hasRest) _rest = transform().anchoredPosition();
  _hasRest = true;
}

void AnimShake::Apply(float k) {
  const bool last = Time() >= duration;
  const float swing = last ? 0 : std::round(amplitude * k * std::sin(Time() * frequency * 2 * engine::kPi));
  transform().SetAnchoredPosition({_rest.x + axis.x * swing, _rest.y + axis.y * swing});
  if (last) _hasRest = false;
}
