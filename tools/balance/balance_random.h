#pragma once
// The balance check's own random numbers: a seeded generator with a fixed algorithm, so a seed
// gives the same report on every machine and standard library.
#include <cstdint>
#include <string_view>

class BalanceRandom {
 public:
  explicit BalanceRandom(uint64_t seed) : _state(seed) {}

  // A seed for one level: the run's seed mixed with the level's name, so a level's numbers do
  // not depend on which other levels are played or in what order.
  static uint64_t SeedFor(uint64_t seed, std::string_view name) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : name) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
    return seed ^ hash;
  }

  // splitmix64.
  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * 0x1.0p-24f; }
  // Uniform in [0, n); 0 when n <= 0.
  int Range(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t _state;
};
