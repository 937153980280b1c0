#pragma once
// A cell of the pathfinder's search space. On the world map a waypoint is the position (UID, 0).
#include <cstddef>
#include <cstdint>

namespace Pathfind {

struct Position {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Position() = default;
  constexpr Position(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  // Marks the absence of a position (the start's predecessor).
  static const Position none;

  constexpr bool Equals(Position other) const { return x == other.x && y == other.y; }
  constexpr bool operator==(const Position& other) const { return Equals(other); }

  constexpr Position North() const { return {x, y + 1}; }
  constexpr Position NorthEast() const { return {x + 1, y + 1}; }
  constexpr Position East() const { return {x + 1, y}; }
  constexpr Position SouthEast() const { return {x + 1, y - 1}; }
  constexpr Position South() const { return {x, y - 1}; }
  constexpr Position SouthWest() const { return {x - 1, y - 1}; }
  constexpr Position West() const { return {x - 1, y}; }
  constexpr Position NorthWest() const { return {x - 1, y + 1}; }
};

inline constexpr Position Position::none{2147483647, 2147483647};

// Mixes both coordinates into every bit, so tables that keep only the low bits spread
// positions such as (i, 0) evenly.
struct PositionHash {
  size_t operator()(Position p) const {
    uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<size_t>(h);
  }
};

}  // namespace Pathfind
