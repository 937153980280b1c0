#pragma once
// The solution of one nonogram and the clue groups the player has completed. Groups are not
// stored: they are recomputed from the cells whenever asked, into lists the caller supplies or
// borrows from the list pool, so checking lines allocates nothing.
#include <vector>

#include "engine/math.h"
#include "puzzle/array_2d.h"
#include "puzzle/range.h"

class GridData {
 public:
  // cells(x, y) is true when cell (x, y) is filled in the solution; x from the left, y from the
  // bottom.
  Array2D<bool> cells;
  int width = 0;
  int height = 0;

  // Sizes the grid (all cells empty) and gives every row and column an empty finished list.
  void Alloc(int width, int height);

  bool IsGoodCell(int ix, int iy) const { return cells(ix, iy); }
  engine::Vec2Int Size() const { return {width, height}; }

  // Clears result, then appends the line's groups in order of position.
  void GetHorizontalGroups(int y, std::vector<Range>& result) const;
  void GetVerticalGroups(int x, std::vector<Range>& result) const;

  // Index of the group of the line holding the cell and that group; -1 and (0, 0) when the cell
  // is in no group.
  int FindHorizontalGroup(int x, int y, Range& result) const;
  int FindVerticalGroup(int x, int y, Range& result) const;

  void SetHorizontalGroupFinished(int y, Range group);
  bool IsHorizontalGroupFinished(int y, Range group) const;
  void SetVerticalGroupFinished(int x, Range group);
  bool IsVerticalGroupFinished(int x, Range group) const;

  // True once every group of the line is recorded finished (at once for a line without groups).
  bool IsHorizontalLineFinished(int y) const;
  bool IsVerticalLineFinished(int x) const;

  // Rows plus columns that have at least one group.
  int GetLineToFindCount() const;

 private:
  std::vector<std::vector<Range>> _finishedHorizontalGroups;
  std::vector<std::vector<Range>> _finishedVerticalGroups;
};
