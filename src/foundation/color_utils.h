/*
 * Copies a colour with a new alpha, keeping its other channels.
 */
#pragma once
#include "engine/math.h"

namespace Zarn {

class ColorUtils {
 public:
  static engine::Color ChangeAlpha(engine::Color color, float a) { return {color.r, color.g, color.b, a}; }
};

}  // namespace Zarn
