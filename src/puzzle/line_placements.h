#pragma once
// Every placement of a clue on a line that agrees with the cells already known, summarised in one
// pass: whether one exists, the first and last start of each group over all of them, and which
// cells some placement fills or leaves empty. A placement is a path through states (cells
// consumed, groups placed); the states reachable with one group count form a bit set over the
// cells, so the whole line takes a few dozen word operations per group and no allocation.
#include <cstdint>

class LinePlacements {
 public:
  static constexpr int MAX_LENGTH = 32;
  static constexpr int MAX_GROUPS = (MAX_LENGTH + 1) / 2;

  // sizes: the clue in order (each at least 1). filled / empty: bit i set when cell i is known to
  // be filled / empty; bits at or past length are ignored. Returns Feasible().
  bool Compute(const int* sizes, int groupCount, int length, uint32_t filled, uint32_t empty);

  // Some placement agrees with the known cells. False too for a length, a group count or a size
  // that the model does not handle (see Supports).
  bool Feasible() const { return _feasible; }
  static bool Supports(const int* sizes, int groupCount, int length);

  // Over all agreeing placements (valid only when Feasible).
  int FirstStart(int group) const { return _firstStart[group]; }
  int LastStart(int group) const { return _lastStart[group]; }
  // Cells that some agreeing placement fills / leaves empty.
  uint32_t CanBeFilledBits() const { return _canBeFilled; }
  uint32_t CanBeEmptyBits() const { return _canBeEmpty; }
  // Cells that every agreeing placement fills / leaves empty.
  uint32_t ForcedFilledBits() const { return LineBits() & ~_canBeEmpty; }
  uint32_t ForcedEmptyBits() const { return LineBits() & ~_canBeFilled; }

 private:
  uint32_t LineBits() const { return _length >= 32 ? 0xFFFFFFFFu : ((1u << _length) - 1u); }

  bool _feasible = false;
  int _length = 0;
  int _firstStart[MAX_GROUPS] = {};
  int _lastStart[MAX_GROUPS] = {};
  uint32_t _canBeFilled = 0;
  uint32_t _canBeEmpty = 0;
};
