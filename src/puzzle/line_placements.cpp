#include "puzzle/line_placements.h"

#include <bit>

namespace {

using Bits = uint64_t;  // one bit per position 0 .. length (length + 1 <= 33 positions)

constexpr Bits Bit(int i) { return Bits{1} << i; }
constexpr Bits Below(int i) { return i >= 64 ? ~Bits{0} : Bit(i) - 1; }

// Positions reachable from `seeds` by stepping right over cells in `free` (bit p: may step p -> p+1).
Bits CloseRight(Bits seeds, Bits free) {
  for (int step = 1; step < 64; step <<= 1) {
    seeds |= (seeds & free) << step;
    free &= free >> step;
  }
  return seeds;
}

// Positions from which `targets` are reachable by stepping right over cells in `free`.
Bits CloseLeft(Bits targets, Bits free) {
  for (int step = 1; step < 64; step <<= 1) {
    targets |= (targets >> step) & free;
    free &= free >> step;
  }
  return targets;
}

// Bits p whose span p .. p + size - 1 holds no bit of `mask`.
Bits SpanClear(Bits mask, int size) {
  Bits covered = 0;
  for (int t = 0; t < size; ++t) covered |= mask >> t;
  return ~covered;
}

Bits Spread(Bits starts, int size) {
  Bits cells = 0;
  for (int t = 0; t < size; ++t) cells |= starts << t;
  return cells;
}

}  // namespace

bool LinePlacements::Supports(const int* sizes, int groupCount, int length) {
  if (length < 0 || length > MAX_LENGTH || groupCount < 0 || groupCount > MAX_GROUPS) return false;
  for (int j = 0; j < groupCount; ++j) {
    if (sizes[j] < 1) return false;
  }
  return true;
}

bool LinePlacements::Compute(const int* sizes, int groupCount, int length, uint32_t filled, uint32_t empty) {
  _feasible = false;
  _length = length < 0 ? 0 : (length > MAX_LENGTH ? MAX_LENGTH : length);
  _canBeFilled = _canBeEmpty = 0;
  if (!Supports(sizes, groupCount, length)) return false;

  const int n = length;
  const int k = groupCount;
  const Bits cells = Below(n);
  const Bits f = filled & cells;
  const Bits e = empty & cells;
  const Bits mayStayEmpty = cells & ~f;  // a gap may cover these cells

  // starts[j]: where group j may start judging by its own cells and the one after it.
  Bits starts[MAX_GROUPS];
  for (int j = 0; j < k; ++j) {
    const int s = sizes[j];
    if (s > n) {
      starts[j] = 0;
      continue;
    }
    const Bits separatorFree = ~(f >> s) | Bit(n - s);  // the group may also end on the last cell
    starts[j] = SpanClear(e, s) & separatorFree & Below(n - s + 1);
  }

  // forward[j]: positions reached with j groups placed and every earlier cell accounted for.
  Bits forward[MAX_GROUPS + 1];
  forward[0] = CloseRight(Bit(0), mayStayEmpty);
  for (int j = 0; j < k; ++j) {
    Bits next = (forward[j] & starts[j]) << (sizes[j] + 1);
    if (next & Bit(n + 1)) next = (next & ~Bit(n + 1)) | Bit(n);
    forward[j + 1] = CloseRight(next, mayStayEmpty);
  }
  if (!(forward[k] & Bit(n))) return false;

  // backward[j]: positions from which the remaining groups j .. k-1 still fit to the end.
  Bits backward[MAX_GROUPS + 1];
  Bits usable[MAX_GROUPS];  // group starts on some agreeing placement
  backward[k] = CloseLeft(Bit(n), mayStayEmpty);
  for (int j = k - 1; j >= 0; --j) {
    const int s = sizes[j];
    Bits pre = (backward[j + 1] >> (s + 1)) & starts[j];
    if (s <= n && (backward[j + 1] & Bit(n)) && (starts[j] & Bit(n - s))) pre |= Bit(n - s);
    usable[j] = pre & forward[j];
    backward[j] = CloseLeft(pre, mayStayEmpty);
  }

  Bits canFill = 0;
  Bits canEmpty = 0;
  for (int j = 0; j <= k; ++j) canEmpty |= forward[j] & mayStayEmpty & (backward[j] >> 1);
  for (int j = 0; j < k; ++j) {
    const int s = sizes[j];
    _firstStart[j] = std::countr_zero(usable[j]);
    _lastStart[j] = 63 - std::countl_zero(usable[j]);
    canFill |= Spread(usable[j], s);
    canEmpty |= (usable[j] & ~Bit(n - s)) << s;  // the separator after the group
  }
  _canBeFilled = static_cast<uint32_t>(canFill & cells);
  _canBeEmpty = static_cast<uint32_t>(canEmpty & cells);
  _feasible = true;
  return true;
}
