/*
 * Holds two cell indices and answers length, membership and equality from them alone; equal begin
 * and end make an empty range.
 */
#pragma once
// One clue group along a line: cells begin .. end - 1.
#include <cstdint>

struct Range {
  int32_t begin = 0;
  int32_t end = 0;

  constexpr Range() = default;
  constexpr Range(int32_t begin_, int32_t end_) : begin(begin_), end(end_) {}

  // {3, 6} counts 3 cells: 3, 4 and 5.
  constexpr int32_t Count() const { return end - begin; }
  constexpr bool Contains(int32_t index) const { return begin <= index && index < end; }
  constexpr bool Equals(const Range& other) const { return begin == other.begin && end == other.end; }
  constexpr bool operator==(const Range& other) const { return Equals(other); }
};
