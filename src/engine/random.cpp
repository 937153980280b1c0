/*
 * Draws every number from one shared 64-bit Mersenne Twister, seeded by the system on first use;
 * calling Seed and repeating the same calls repeats the results.
 */
#include "engine/random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both ends are reachable.
  uint64_t bits = Generator()() >> 40;
  // Bits reach at most 16777215, which a float still holds exactly, so the largest draw gives
  // exactly 1.
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(Generator()() % static_cast<uint64_t>(n));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return minInclusive + Range(maxExclusive - minInclusive);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
