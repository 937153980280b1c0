/*
 * Moves a monster from its parent's position to the target and back as AnimBase drives Apply with
 * the curve's value, and reports the touch once on the way.
 */
#include "level/monster_attack.h"

AnimCurve MonsterAttack::LungeCurve() {
  // Ease in to the touch (its square), then smoothly back.
  constexpr float touch = 0.35f;
  // The arrival slope 2 / 0.35 makes the first part exactly (t / 0.35) squared: halfway there, at
  // 0.175, the value is 0.25.
  return AnimCurve::FromKeys({{0, 0, 0, 0}, {touch, 1, 2 / touch, 0}, {1, 0, 0, 0}});
}

MonsterAttack::MonsterAttack() {
  animCurve = LungeCurve();
  duration = DEFAULT_DURATION;
}

void MonsterAttack::OnPlay() {
  engine::GameObject* t = target.get();
  // The target's position is read once per play, whereas Apply reads the parent's on every call.
  _targetPosition = t != nullptr ? t->transform().position() : transform().position();
  _previousTime = 0;
  Apply(0);
}

void MonsterAttack::Apply(float k) {
  engine::Transform* parent = transform().parent();
  const engine::Vec3 from = parent != nullptr ? parent->position() : engine::Vec3{};
  engine::Vec3 p = from + (_targetPosition - from) * engine::Clamp01(k);
  p.z = transform().position().z;
  transform().SetPosition(p);
  const float contact = attackEventAt * duration;
  // The half-open test fires for one step only: with contact at 0.35 s, a step from 0.34 to 0.36
  // fires and the next, starting at 0.36, does not.
  if (_previousTime <= contact && contact < Time() && onAttackContact) onAttackContact();
  _previousTime = Time();
}
