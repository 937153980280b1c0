#pragma once
// Shakes a UI rectangle sideways around where it stood when played: the offset swings
// `frequency` times a second, `amplitude` canvas units wide scaled by the curve (a falling curve
// dies down), in whole units so pixel art stays on its grid. It ends back in place.
#include "engine/math.h"
#include "presentation/anim_base.h"

class AnimShake : public AnimBase {
 public:
  float amplitude = 10;
  float frequency = 8;
  engine::Vec2 axis{1, 0};

 protected:
  void OnPlay() override;
  void Apply(float k) override;

 private:
  engine::Vec2 _rest;
  bool _hasRest = false;
};
