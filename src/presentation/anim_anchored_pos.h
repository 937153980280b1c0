#pragma once
// Slides a UI rectangle from startPos to endPos (anchored positions) along the curve.
#include "engine/math.h"
#include "presentation/anim_base.h"

class AnimAnchoredPos : public AnimBase {
 public:
  engine::Vec2 startPos;
  engine::Vec2 endPos;

 protected:
  void Apply(float k) override;
};
