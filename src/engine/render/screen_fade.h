#pragma once
// Full-picture fade drawn over the world and under the UI canvases: a quad of `color` with
// alpha `blend` (0 draws nothing, 1 covers the world).
#include "engine/math.h"

namespace engine {

class ScreenFade {
 public:
  static void Set(Color color, float blend);
  static Color color() { return s_color; }
  static float blend() { return s_blend; }

 private:
  static inline Color s_color = Color::Black();
  static inline float s_blend = 0;
};

}  // namespace engine
