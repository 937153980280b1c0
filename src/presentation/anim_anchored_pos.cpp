/*
 * Clamps the curve value, so an overshooting easing stops at endPos.
 */
#include "presentation/anim_anchored_pos.h"

#include "engine/game_object.h"

void AnimAnchoredPos::Apply(float k) {
  transform().SetAnchoredPosition(engine::Vec2::Lerp(startPos, endPos, engine::Clamp01(k)));
}
