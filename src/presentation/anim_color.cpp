/*
 * Clamps the curve value, so overshoot never leaves the from-to range.
 */
#include "presentation/anim_color.h"

#include "engine/game_object.h"

void AnimColor::Apply(float k) {
  if (engine::Graphic* g = _graphic.get()) g->SetColor(engine::Color::Lerp(from, to, engine::Clamp01(k)));
}
