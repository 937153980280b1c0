#pragma once
// The nonogram as the level plays it: the player's marks, which clue groups are completed, which
// rows and columns count as found, auto-fill and zone reveals. It owns the grid's play state and
// tells ILevelGridEvents about every change; it knows nothing of monsters, views or the save.
//
// Every fill re-checks the groups of all lines with the clue matcher; the lists it needs are
// borrowed from the list pools, so a move allocates nothing once the pools are warm.
#include <vector>

#include "engine/math.h"
#include "level/grid_interaction.h"
#include "level/level_grid_events.h"
#include "puzzle/array_2d.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid_data.h"
#include "puzzle/line_group_solver.h"
#include "puzzle/selector_interaction.h"

class LevelGridRules {
 public:
  // Starts a level on `gridData` (taken over): every cell blank and unknown, the lines to find
  // cached, and the lines without groups known from the start.
  void Setup(GridData gridData, ILevelGridEvents* events);

  const GridData& gridData() const { return _gridData; }
  int width() const { return _gridData.width; }
  int height() const { return _gridData.height; }
  bool IsInside(engine::Vec2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < width() && c.y < height(); }

  // The interaction a press with `control` starts on the cell; with an item armed the table is
  // the item's (Select does nothing, OK uses it, Cancel cancels it).
  GridInteraction GetGridInteraction(engine::Vec2Int cellCoord, SelectorInteraction control, bool itemArmed) const;
  // Applies a marking interaction (FillBlank, CrossBlank, ClearCross) to one cell. True when the
  // press must stop: a wrong fill.
  bool ApplyInteraction(engine::Vec2Int cellCoord, GridInteraction interaction);

  CellStatus GetStatus(int x, int y) const { return _cellsStatus(x, y); }
  // Sets a status without any rule (the boss's special attack wipes crosses this way).
  void SetStatus(int x, int y, CellStatus status);
  bool IsCellKnown(int x, int y) const { return _knownCells(x, y); }
  void SetCellKnown(int x, int y) { _knownCells.Set(x, y, true); }

  static void CacheLinesToComplete(const GridData& gridData, std::vector<int>& linesToCompleteHorizontal,
                                   std::vector<int>& linesToCompleteVertical);
  const std::vector<int>& rowsToComplete() const { return _rowsToComplete; }
  const std::vector<int>& columnsToComplete() const { return _columnToComplete; }
  // Rows plus columns that have at least one group.
  int numLineToFind() const { return _numLineToFind; }

  void RevealFinishedGroups(int x, int y);
  void RevealFinishedGroupsHorizontal(int y);
  void RevealFinishedGroupsVertical(int x);
  void RevealAllFinishedGroupsHorizontal();
  void RevealAllFinishedGroupsVertical();
  void MarkKnownCells();
  // Counts the lines a correct fill at (x, y) found, auto-fills them when the option is on and
  // reports them.
  void CheckFinishedLines(int x, int y);
  // Every cell of the rectangle (inclusive) becomes what the solution says, with no mistake
  // and no sound.
  void RevealZone(engine::Vec2Int minCoord, engine::Vec2Int maxCoord);

 private:
  // The player's marks on one line, as the clue matcher reads them: a locked cross or a known
  // cell is empty, a fill is filled; a cross the player set himself is no evidence.
  PlayerLineMask RowMask(int y) const;
  PlayerLineMask ColumnMask(int x) const;
  void Reveal(int x, int y, CellStatus status);

  GridData _gridData;
  ILevelGridEvents* _events = nullptr;
  Array2D<CellStatus> _cellsStatus;
  Array2D<bool> _knownCells;
  std::vector<int> _rowsToComplete;
  std::vector<int> _columnToComplete;
  LineGroupSolver _lineGroupSolver;
  int _numLineToFind = 0;
};
