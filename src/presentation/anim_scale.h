#pragma once
// A bump: local scale = the scale at creation + amplitude·k on every axis (k not clamped, so a
// curve going below 0 squashes).
#include "engine/game_object.h"
#include "engine/math.h"
#include "presentation/anim_base.h"

class AnimScale : public AnimBase {
 public:
  float amplitude = 0.1f;

 protected:
  void Awake() override { _initialScale = transform().localScale(); }
  void Apply(float k) override;

 private:
  engine::Vec3 _initialScale{1, 1, 1};
};
