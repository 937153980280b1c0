#pragma once
// A monster's picture and its five frames: two idle frames in a loop, the attack, the hit and the
// death. The fight asks for a state; hit and attack fall back to idle once played. Speed 0 holds
// the current frame (the Ice item).
// TODO(motion): the engine animator plays these states once it is on main.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

class MonsterModel : public engine::Component {
 public:
  enum class State { Idle, Attack, Hit, Death };

  std::string id;  // the monster's template id
  engine::SpritePtr idle0, idle1, attack, hit, death;
  engine::Handle<engine::UIImage> image;
  float idlePeriod = 0.5f;  // seconds per idle frame
  float hitTime = 0.35f;

  void Play(State state);
  State state() const { return _state; }
  void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
  float speed() const { return _speed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(const engine::SpritePtr& sprite);

  State _state = State::Idle;
  float _time = 0;
  float _speed = 1;
};
