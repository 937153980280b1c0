#pragma once
// Operations on 32-bit masks, one bit per cell of a line. Indices are taken modulo 32.
#include <cstdint>

class Bit {
 public:
  static constexpr int32_t Set(int32_t value, int index) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) | Mask(index));
  }
  // In-place forms take a pointer so a call site reads as a change of its argument.
  static constexpr void Set(int32_t* value, int index) { *value = Set(*value, index); }
  static constexpr void Unset(int32_t* value, int index) {
    *value = static_cast<int32_t>(static_cast<uint32_t>(*value) & ~Mask(index));
  }
  static constexpr bool IsSet(int32_t value, int index) { return (static_cast<uint32_t>(value) & Mask(index)) != 0; }
  // Every bit of start .. start + count - 1; true when count <= 0.
  static constexpr bool IsRangeSet(int32_t value, int start, int count) {
    for (int i = 0; i < count; ++i) {
      if (!IsSet(value, start + i)) return false;
    }
    return true;
  }
  static constexpr void SetAll(int32_t* value) { *value = -1; }

 private:
  static constexpr uint32_t Mask(int index) { return 1u << (static_cast<uint32_t>(index) & 31u); }
};
