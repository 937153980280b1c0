#pragma once
// Motion test scene: keeps one tween of each kind going back and forth on the game's tween
// system, each restarted when its tag is no longer active.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

class TweenShowcase : public engine::Component {
 public:
  static constexpr int MOVE_TAG = 901;
  static constexpr int SCALE_TAG = 902;
  static constexpr int COLOR_TAG = 903;
  static constexpr float LEG = 1.2f;

  engine::Handle<engine::GameObject> mover;
  engine::Vec3 moveBy{400, 0, 0};
  engine::Handle<engine::GameObject> grower;
  engine::Handle<engine::GameObject> painter;
  engine::Color colorA{0.93f, 0.62f, 0.20f, 1};
  engine::Color colorB{0.31f, 0.64f, 0.88f, 1};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 _moverHome;
  bool _out = false;
  bool _grown = false;
  bool _painted = false;
};
