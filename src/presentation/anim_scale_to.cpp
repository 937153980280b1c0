/*
 * Clamps the curve value, so the scale never passes endValue, even with overshoot.
 */
#include "presentation/anim_scale_to.h"

#include "engine/game_object.h"

void AnimScaleTo::Apply(float k) {
  if (!IsPlaying()) return;
  transform().SetLocalScale(engine::Vec3::Lerp(_initialScale, {endValue, endValue, endValue}, engine::Clamp01(k)));
}
