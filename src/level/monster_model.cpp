/*
 * Plays a monster's states by swapping sprites on one image. Play sets the state and its first
 * frame, and Update advances a clock scaled by the speed.
 */
#include "level/monster_model.h"

#include <cmath>

#include "engine/random.h"
#include "engine/time.h"

void MonsterModel::Start() {
  // Monsters of one level do not breathe in step.
  _time = engine::Random::Range(0.0f, idlePeriod * 2);
  // Replays a state requested before Start; anything but Idle resets the random offset to 0.
  Play(_state);
}

void MonsterModel::Show(const engine::SpritePtr& sprite) {
  engine::UIImage* target = image.get();
  // An unset sprite leaves the current picture in place.
  if (target != nullptr && sprite) target->SetSprite(sprite);
}

void MonsterModel::Play(State state) {
  _state = state;
  if (state != State::Idle) _time = 0;
  switch (state) {
    case State::Idle:
      Show(idle0);
      break;
    case State::Attack:
      Show(attack ? attack : idle0);
      break;
    case State::Hit:
      Show(hit ? hit : idle0);
      break;
    case State::Death:
      Show(death ? death : idle0);
      break;
  }
}

void MonsterModel::Update() {
  _time += engine::Time::deltaTime() * _speed;
  switch (_state) {
    case State::Idle:
      // With a period of 0.5, a clock of 1.3 wraps to 0.3 and shows idle0, while 1.7 wraps to 0.7
      // and shows idle1.
      Show(std::fmod(_time, idlePeriod * 2) < idlePeriod || !idle1 ? idle0 : idle1);
      break;
    case State::Hit:
      if (_time >= hitTime) Play(State::Idle);
      break;
    case State::Attack:
    // These two have no timer, so their frame stays until the next Play.
    case State::Death:
      break;
  }
}
