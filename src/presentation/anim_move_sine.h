#pragma once
// A endless sway around the local position at creation: offset = amplitude·sin(2π·t / period)
// along `axis` (hovering pictures, floating markers).
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

class AnimMoveSine : public engine::Component {
 public:
  float period = 1;
  float amplitude = 0.1f;
  engine::Vec3 axis{1, 0, 0};

  void Step(float dt);

 protected:
  void Awake() override { _initialLocalPosition = transform().localPosition(); }
  void Update() override;

 private:
  float _t = 0;
  engine::Vec3 _initialLocalPosition;
};
