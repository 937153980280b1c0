#pragma once
// Seedable random numbers for the game (one generator for the whole run).
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform float in [0, 1].
  static float Value();
  // Uniform integer in [0, n); 0 when n <= 0.
  static int Range(int n);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
};

}  // namespace engine
