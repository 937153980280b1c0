/*
 * Adds the same amount to each axis: scale 2 with amplitude 0.1 peaks at 2.1.
 */
#include "presentation/anim_scale.h"

#include "engine/game_object.h"

void AnimScale::Apply(float k) {
  if (!IsPlaying()) return;
  const float d = amplitude * k;
  transform().SetLocalScale({_initialScale.x + d, _initialScale.y + d, _initialScale.z + d});
}
