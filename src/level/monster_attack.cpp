#include "level/monster_attack.h"

#include <algorithm>

#include "engine/time.h"

float MonsterAttack::Curve(float u) {
  u = engine::Clamp01(u);
  // A quick wind-up and lunge to the touch at 0.35, then a slower way back.
  constexpr float touch = 0.35f;
  if (u < touch) {
    const float a = u / touch;
    return a * a;
  }
  const float b = (u - touch) / (1 - touch);
  return 1 - b * b * (3 - 2 * b);
}

void MonsterAttack::Play() {
  _playing = true;
  _time = 0;
  engine::GameObject* t = target.get();
  _targetPosition = t != nullptr ? t->transform().position() : transform().position();
  Place(0);
}

void MonsterAttack::Place(float k) {
  engine::Transform* parent = transform().parent();
  const engine::Vec3 from = parent != nullptr ? parent->position() : engine::Vec3{};
  engine::Vec3 p = from + (_targetPosition - from) * engine::Clamp01(k);
  p.z = transform().position().z;
  transform().SetPosition(p);
}

void MonsterAttack::Update() {
  if (!_playing) return;
  const float length = std::max(duration, 1e-6f);
  const float previous = _time;
  _time += engine::Time::deltaTime();
  Place(Curve(_time / length));
  const float contact = attackEventAt * length;
  if (previous <= contact && contact < _time && onAttackContact) onAttackContact();
  if (_time >= length) {
    _playing = false;
    Place(0);
    if (onFinished) onFinished(*this);
  }
}
