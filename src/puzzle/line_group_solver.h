#pragma once
// Decides when one clue group of a line counts as completed: at least one placement of the whole
// clue agrees with the player's marks, and every such placement puts the group exactly where
// the solution has it.
//
// IsGroupFinished answers from the first and last start of the group over all agreeing
// placements (LinePlacements), and reuses that summary while the line, clue and marks stay the
// same, so checking every group of a line costs one pass. IsGroupFinishedByEnumeration is the
// exhaustive search over placements, kept as the reference the fast answer is tested against.
#include <string>
#include <vector>

#include "puzzle/line_group.h"
#include "puzzle/line_placements.h"
#include "puzzle/player_line_mask.h"

// "Combinaison" in the names below is the established spelling of this solver's interface,
// kept so its callers and tests read the same names.
class LineGroupSolver {
 public:
  using CombinaisonHandler = bool (LineGroupSolver::*)(const std::vector<LineGroup>& placement);

  LineGroupSolver();

  // group: the group at its solution position; groupIndex: its position in the clue.
  bool IsGroupFinished(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes,
                       PlayerLineMask mask);
  bool IsGroupFinishedByEnumeration(LineGroup group, int groupIndex, int lineLength, const std::vector<int>& groupSizes,
                                    PlayerLineMask mask);

  // Appends, for each group, the last start that leaves room for the later groups.
  static void ComputeMaxIndices(const std::vector<int>& groupSizes, int lineLength, std::vector<int>& result);
  // Runs the search last set up by IsGroupFinishedByEnumeration; false on a fresh solver.
  bool CheckAllCombinaison();
  // Depth-first over the starts of groupIndex from iMin; false stops the whole search (and a
  // group index outside the set-up clue is refused).
  bool BuildCombinaisons(int groupIndex, int iMin);
  bool IsGroupInCombinaisonAtCorrectIndex(const std::vector<LineGroup>& placement);
  void Push(LineGroup group) { _currentCombinaison.push_back(group); }
  void Pop() { _currentCombinaison.pop_back(); }

  static bool AnyGroupContains(const std::vector<LineGroup>& groups, int index);
  // "|_|X|X|_|_|" for one group on cells 1 and 2 of a 5-cell line.
  static std::string FormatCombinaison(const std::vector<LineGroup>& placement, int lineLength);
  static void PrintCombinaison(const std::vector<LineGroup>& placement, int lineLength);

 private:
  bool PlacementsFor(int lineLength, const std::vector<int>& groupSizes, PlayerLineMask mask);
  bool GapCanBeEmpty(int from, int to) const;
  bool SpanCanBeFilled(int from, int to) const;

  CombinaisonHandler _combinaisonHandler = nullptr;
  std::vector<LineGroup> _currentCombinaison;
  // A copy of the clue: the search may be re-run after the caller's vector is gone.
  std::vector<int> _groupSizes;
  std::vector<int> _groupMaxIndices;
  int _lineLength = 0;
  PlayerLineMask _mask;
  LineGroup _groupToCheck;
  int _groupToCheckIndex = 0;
  bool _foundValidCombinaison = false;

  // The last line summarised, so the other groups of the same line reuse it.
  LinePlacements _placements;
  bool _cached = false;
  int _cachedLength = 0;
  int _cachedGroupCount = 0;
  int _cachedSizes[LinePlacements::MAX_GROUPS] = {};
  PlayerLineMask _cachedMask;
};
