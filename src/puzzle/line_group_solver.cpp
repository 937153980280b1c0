/*
 * Tells whether the player's marks pin one clue group to its solution position, by a cached
 * summary of the line or by exhaustive search. IsGroupFinished normally compares the group's first
 * and last possible starts, and falls back to the search for lines the summary cannot model. The
 * search is set up in member fields by IsGroupFinishedByEnumeration, then BuildCombinaisons places
 * the groups from left to right and passes each full placement to the handler, whose first refusal
 * ends it. Both routes overwrite members, so calls on one solver must not overlap.
 */
#include "puzzle/line_group_solver.h"

#include "engine/log.h"

LineGroupSolver::LineGroupSolver() {
  // A line has at most 16 groups within the 32-cell limit; reserving keeps checks allocation-free.
  _currentCombinaison.reserve(LinePlacements::MAX_GROUPS);
  _groupMaxIndices.reserve(LinePlacements::MAX_GROUPS);
  _groupSizes.reserve(LinePlacements::MAX_GROUPS);
}

bool LineGroupSolver::IsGroupFinished(LineGroup group, int groupIndex, int lineLength,
                                      const std::vector<int>& groupSizes, PlayerLineMask mask) {
  const int groupCount = static_cast<int>(groupSizes.size());
  if (groupCount == 0) return false;
  if (!LinePlacements::Supports(groupSizes.data(), groupCount, lineLength)) {
    // Outside the 32-cell model (or a size below 1): the reference search gives the answer.
    return IsGroupFinishedByEnumeration(group, groupIndex, lineLength, groupSizes, mask);
  }
  // The summary knows starts only, so a group whose length differs from its clue entry has to be
  // turned away here.
  if (groupIndex < 0 || groupIndex >= groupCount || group.count != groupSizes[static_cast<size_t>(groupIndex)]) {
    return false;
  }
  if (!PlacementsFor(lineLength, groupSizes, mask)) return false;
  // Equal first and last starts leave the group a single position. Clue 3 on an unmarked line of 5
  // can start from 0 to 2 and is not finished; with cells 1 to 3 filled both ends are 1, so a
  // group at index 1 is.
  return _placements.FirstStart(groupIndex) == group.index && _placements.LastStart(groupIndex) == group.index;
}

bool LineGroupSolver::PlacementsFor(int lineLength, const std::vector<int>& groupSizes, PlayerLineMask mask) {
  const int groupCount = static_cast<int>(groupSizes.size());
  // The key is everything the summary depends on. The group being asked about is left out, since
  // one summary serves all groups of the line. Counts are compared before sizes, so stale entries
  // past the current count are never read.
  bool same = _cached && _cachedLength == lineLength && _cachedGroupCount == groupCount &&
              _cachedMask.emptyCellsBits == mask.emptyCellsBits && _cachedMask.filledCellsBits == mask.filledCellsBits;
  for (int j = 0; same && j < groupCount; ++j) same = _cachedSizes[j] == groupSizes[static_cast<size_t>(j)];
  if (!same) {
    _placements.Compute(groupSizes.data(), groupCount, lineLength, static_cast<uint32_t>(mask.filledCellsBits),
                        static_cast<uint32_t>(mask.emptyCellsBits));
    _cached = true;
    _cachedLength = lineLength;
    _cachedGroupCount = groupCount;
    for (int j = 0; j < groupCount; ++j) _cachedSizes[j] = groupSizes[static_cast<size_t>(j)];
    _cachedMask = mask;
  }
  return _placements.Feasible();
}

bool LineGroupSolver::IsGroupFinishedByEnumeration(LineGroup group, int groupIndex, int lineLength,
                                                   const std::vector<int>& groupSizes, PlayerLineMask mask) {
  _groupSizes.assign(groupSizes.begin(), groupSizes.end());
  _lineLength = lineLength;
  _mask = mask;
  _groupToCheck = group;
  _groupToCheckIndex = groupIndex;
  _foundValidCombinaison = false;
  // ComputeMaxIndices appends, so leftovers from an earlier clue would break the
  // one-entry-per-group match that the search requires.
  _groupMaxIndices.clear();
  _currentCombinaison.clear();
  ComputeMaxIndices(groupSizes, lineLength, _groupMaxIndices);
  _combinaisonHandler = &LineGroupSolver::IsGroupInCombinaisonAtCorrectIndex;
  return CheckAllCombinaison();
}

void LineGroupSolver::ComputeMaxIndices(const std::vector<int>& groupSizes, int lineLength, std::vector<int>& result) {
  const size_t count = groupSizes.size();
  for (size_t k = 0; k < count; ++k) {
    int last = lineLength - groupSizes[k];
    // Each later group needs its own cells plus one separator. Sizes 2 and 1 on 6 cells give 6 - 2
    // - 2 = 2 for the first group and 6 - 1 = 5 for the second.
    for (size_t m = k + 1; m < count; ++m) last -= groupSizes[m] + 1;
    result.push_back(last);
  }
}

bool LineGroupSolver::CheckAllCombinaison() {
  const std::vector<int>& sizes = _groupSizes;
  if (sizes.empty() || _combinaisonHandler == nullptr || _groupMaxIndices.size() != sizes.size()) return false;
  // The shortest line that holds the clue has one gap between neighbours: sizes 2 and 1 need 1 + 3
  // = 4 cells.
  int minimumLength = static_cast<int>(sizes.size()) - 1;
  for (int size : sizes) minimumLength += size;
  if (_lineLength < minimumLength) return false;
  _currentCombinaison.clear();
  bool completed = BuildCombinaisons(0, 0);
  // Both parts are needed. Completion alone would also be true when the marks allow no placement
  // at all, because then nothing was refused.
  return completed && _foundValidCombinaison;
}

// The range excludes its end, so an empty range passes, as when a group starts right at iMin.
bool LineGroupSolver::GapCanBeEmpty(int from, int to) const {
  for (int c = from; c < to; ++c) {
    if (!_mask.CellCanBeEmpty(c)) return false;
  }
  return true;
}

bool LineGroupSolver::SpanCanBeFilled(int from, int to) const {
  for (int c = from; c < to; ++c) {
    if (!_mask.CellCanBeFilled(c)) return false;
  }
  return true;
}

bool LineGroupSolver::BuildCombinaisons(int groupIndex, int iMin) {
  const std::vector<int>& sizes = _groupSizes;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(sizes.size()) || _combinaisonHandler == nullptr ||
      _groupMaxIndices.size() != sizes.size()) {
    return false;
  }
  const int size = sizes[static_cast<size_t>(groupIndex)];
  const int last = _groupMaxIndices[static_cast<size_t>(groupIndex)];
  const bool isLastGroup = groupIndex + 1 == static_cast<int>(sizes.size());
  for (int i = iMin; i <= last; ++i) {
    // A filled mark skipped over would belong to no group, so such a start is rejected.
    if (!GapCanBeEmpty(iMin, i)) continue;
    if (!SpanCanBeFilled(i, i + size)) continue;
    // After the last group the whole rest of the line must be able to stay empty. An earlier group
    // needs just its separator cell, as the next level tests the remaining gap itself.
    if (isLastGroup ? !GapCanBeEmpty(i + size, _lineLength) : !_mask.CellCanBeEmpty(i + size)) continue;
    Push(LineGroup(i, size));
    if (!isLastGroup) {
      bool goOn = BuildCombinaisons(groupIndex + 1, i + size + 1);
      Pop();
      // Pop comes before this return, so the placement list is balanced even when a refusal
      // unwinds every level.
      if (!goOn) return false;
    } else {
      bool accepted = (this->*_combinaisonHandler)(_currentCombinaison);
      _foundValidCombinaison = _foundValidCombinaison || accepted;
      Pop();
      if (!accepted) return false;
    }
  }
  // Running out of starts is a dead end and not a refusal, so the callers go on with their next
  // start.
  return true;
}

bool LineGroupSolver::IsGroupInCombinaisonAtCorrectIndex(const std::vector<LineGroup>& placement) {
  for (size_t i = 0; i < placement.size(); ++i) {
    // The first group with the same start and length decides. With clue 1, 1 and the second group
    // expected on cell 2, a placement whose first group sits on cell 2 is refused.
    if (placement[i].Equals(_groupToCheck)) return static_cast<int>(i) == _groupToCheckIndex;
  }
  return false;
}

bool LineGroupSolver::AnyGroupContains(const std::vector<LineGroup>& groups, int index) {
  for (const LineGroup& group : groups) {
    if (group.Contains(index)) return true;
  }
  return false;
}

std::string LineGroupSolver::FormatCombinaison(const std::vector<LineGroup>& placement, int lineLength) {
  // The leading bar closes the first cell on its left; each cell then adds two characters, so 5
  // cells give 11.
  std::string text = "|";
  for (int cell = 0; cell < lineLength; ++cell) {
    text += AnyGroupContains(placement, cell) ? 'X' : '_';
    text += '|';
  }
  return text;
}

void LineGroupSolver::PrintCombinaison(const std::vector<LineGroup>& placement, int lineLength) {
  engine::Log::Info(FormatCombinaison(placement, lineLength));
}
