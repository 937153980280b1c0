/*
 * Stores the start on each play but looks up the target on each step.
 */
#include "presentation/anim_move_to.h"

void AnimMoveTo::OnPlay() { _initialPosition = transform().position(); }

engine::Vec3 AnimMoveTo::TargetPosition() const {
  // The handle gives null without a target object, and the fixed position takes over.
  if (const engine::GameObject* t = target.get()) return t->transform().position();
  return targetPosition;
}

void AnimMoveTo::Apply(float k) {
  transform().SetPosition(engine::Vec3::Lerp(_initialPosition, TargetPosition(), engine::Clamp01(k)));
}
