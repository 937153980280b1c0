#pragma once
// An arc towards the target: AnimMoveTo on x and y, lifted by sin(k·π)·ySinOffsetFactor on y
// (from the unclamped curve value), z kept.
#include "presentation/anim_move_to.h"

class AnimMoveToXY : public AnimMoveTo {
 public:
  float ySinOffsetFactor = 1;

 protected:
  void Apply(float k) override;
};
