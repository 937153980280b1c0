#pragma once
// A clue group placed on a line: its start cell and its length.
#include <cstdint>

#include "puzzle/range.h"

struct LineGroup {
  int32_t index = 0;
  int32_t count = 0;

  constexpr LineGroup() = default;
  constexpr LineGroup(int32_t index_, int32_t length) : index(index_), count(length) {}
  static constexpr LineGroup FromRange(Range range) { return LineGroup(range.begin, range.Count()); }

  constexpr bool Contains(int32_t i) const { return index <= i && i < index + count; }
  constexpr bool Equals(const LineGroup& other) const { return index == other.index && count == other.count; }
  constexpr bool operator==(const LineGroup& other) const { return Equals(other); }
};
