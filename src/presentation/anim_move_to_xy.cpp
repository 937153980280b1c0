/*
 * With k = 0.5 the lift is the full ySinOffsetFactor; at 0 and 1 it is practically nothing.
 */
#include "presentation/anim_move_to_xy.h"

#include <cmath>

void AnimMoveToXY::Apply(float k) {
  const engine::Vec3 to = TargetPosition();
  const float c = engine::Clamp01(k);
  engine::Vec3 p = engine::Vec3::Lerp(_initialPosition, to, c);
  p.y += std::sin(k * engine::kPi) * ySinOffsetFactor;
  p.z = _initialPosition.z;
  transform().SetPosition(p);
}
