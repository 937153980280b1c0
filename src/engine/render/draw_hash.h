#pragma once
// A 64-bit fingerprint of what a draw item hands the renderer (its vertices, texture, placement,
// colour...): two items with the same fingerprint draw the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class DrawHash {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      Mix(word);
      p += 8;
      size -= 8;
    }
    uint64_t tail = size;
    for (size_t i = 0; i < size; ++i) tail = (tail << 8) | p[i];
    Mix(tail ^ 0xA5A5A5A5A5A5A5A5ull);
  }
  template <class T>
  void AddValue(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Add(&value, sizeof value);
  }
  uint64_t value() const {
    uint64_t h = _h;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
  }

 private:
  void Mix(uint64_t word) {
    _h = (_h ^ (word * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full;
    _h ^= _h >> 29;
  }
  uint64_t _h = 0x84222325CBF29CE4ull;
};

}  // namespace engine
