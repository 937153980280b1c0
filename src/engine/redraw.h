#pragma once
// Counts changes that may alter the picture (placement, activation, colours, texts...).
// The renderer skips drawing a frame when nothing changed since the last one it drew.
#include <cstdint>

namespace engine {

class Redraw {
 public:
  static void MarkDirty() { ++s_version; }
  static uint64_t version() { return s_version; }

 private:
  static inline uint64_t s_version = 1;
};

}  // namespace engine
