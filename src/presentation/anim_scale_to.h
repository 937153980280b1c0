#pragma once
// Scales from the scale at creation to endValue on every axis along the curve.
#include "engine/game_object.h"
#include "engine/math.h"
#include "presentation/anim_base.h"

class AnimScaleTo : public AnimBase {
 public:
  float endValue = 0.1f;

 protected:
  void Awake() override { _initialScale = transform().localScale(); }
  void Apply(float k) override;

 private:
  engine::Vec3 _initialScale{1, 1, 1};
};
