/*
 * Keeps the player's marks on a nonogram and works out what each mark proves. A correct fill is
 * stored, then the clue groups it completes are looked for, then its row and column are checked
 * against the lists of lines still to find. Finished lines turn their cells into known ones, which
 * are evidence for the lines crossing them. With auto-fill on, a found line is revealed and each
 * revealed fill goes through the same steps, so the code calls itself. Setup must run first,
 * because the event receiver is called without a null check.
 */
#include "level/level_grid_rules.h"

#include <algorithm>

#include "foundation/list_pool.h"

namespace {

// Returns true just when the value was still listed. CheckFinishedLines relies on this to count a
// line once, however often its cells are revealed.
bool RemoveValue(std::vector<int>& list, int value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void AddOnce(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void LevelGridRules::Setup(GridData gridData, ILevelGridEvents* events) {
  // A fresh allocation keeps the room the finished-group lists reserve (a copy of a grid would
  // not), so recording groups during play never allocates.
  _gridData.Alloc(gridData.width, gridData.height);
  // The size must be read before this point and the groups after it, since the cells now belong to
  // _gridData.
  _gridData.cells = std::move(gridData.cells);
  _events = events;
  _cellsStatus.Resize(_gridData.width, _gridData.height);
  _knownCells.Resize(_gridData.width, _gridData.height);
  // Room for every line, so finding lines never reallocates.
  _rowsToComplete.reserve(static_cast<size_t>(_gridData.height));
  _columnToComplete.reserve(static_cast<size_t>(_gridData.width));
  CacheLinesToComplete(_gridData, _rowsToComplete, _columnToComplete);
  _numLineToFind = _gridData.GetLineToFindCount();
  // Lines without a group are complete from the start: their cells are known at once.
  MarkKnownCells();
}

// A line without a good cell is left out, so it can never be found or carry a drop. Rows are
// listed in the order the column scan meets them: good cells at (0, 1) and (1, 0) give rows 1, 0
// and columns 0, 1.
void LevelGridRules::CacheLinesToComplete(const GridData& gridData, std::vector<int>& linesToCompleteHorizontal,
                                          std::vector<int>& linesToCompleteVertical) {
  linesToCompleteHorizontal.clear();
  linesToCompleteVertical.clear();
  for (int x = 0; x < gridData.width; ++x) {
    for (int y = 0; y < gridData.height; ++y) {
      if (!gridData.IsGoodCell(x, y)) continue;
      AddOnce(linesToCompleteHorizontal, y);
      AddOnce(linesToCompleteVertical, x);
    }
  }
}

GridInteraction LevelGridRules::GetGridInteraction(engine::Vec2Int c, SelectorInteraction control,
                                                   bool itemArmed) const {
  if (itemArmed) {
    switch (control) {
      case SelectorInteraction::OK:
        return GridInteraction::UseItem;
      case SelectorInteraction::Cancel:
        return GridInteraction::CancelItem;
      default:
        return GridInteraction::None;
    }
  }
  if (control == SelectorInteraction::None || !IsInside(c)) return GridInteraction::None;
  const CellStatus status = _cellsStatus(c.x, c.y);
  if (status == CellStatus::CrossedLocked) return GridInteraction::None;
  // A plain cross is cleared whichever control was pressed, so crossing a crossed cell undoes it.
  if (status == CellStatus::Crossed) return GridInteraction::ClearCross;
  const bool fills = control == SelectorInteraction::OK || control == SelectorInteraction::Select;
  // A filled cell gets this far too and yields FillBlank or CrossBlank; ApplyInteraction then
  // ignores it because its status is not Blank.
  return fills ? GridInteraction::FillBlank : GridInteraction::CrossBlank;
}

// The status is read again here, so an interaction chosen on one cell can be applied to others and
// leaves those in a different state untouched.
bool LevelGridRules::ApplyInteraction(engine::Vec2Int c, GridInteraction interaction) {
  if (!IsInside(c)) return false;
  const CellStatus status = _cellsStatus(c.x, c.y);
  switch (interaction) {
    case GridInteraction::ClearCross:
      if (status != CellStatus::Crossed) return false;
      Reveal(c.x, c.y, CellStatus::Blank);
      _events->OnMarkSound("DRAW_CROSS");
      return false;
    case GridInteraction::CrossBlank:
      if (status != CellStatus::Blank) return false;
      Reveal(c.x, c.y, CellStatus::Crossed);
      _events->OnMarkSound("DRAW_CROSS");
      return false;
    case GridInteraction::FillBlank:
      if (status != CellStatus::Blank) return false;
      if (_gridData.IsGoodCell(c.x, c.y)) {
        Reveal(c.x, c.y, CellStatus::Filled);
        _events->OnMarkSound("DRAW_BLOCK");
        // Groups come before lines: whether a line is finished is read from the grid data, where
        // the group pass records its finished groups.
        RevealFinishedGroups(c.x, c.y);
        CheckFinishedLines(c.x, c.y);
        return false;
      }
      // A mistake: the game locks the cell, and that cross is information the matcher may use.
      Reveal(c.x, c.y, CellStatus::CrossedLocked);
      _events->OnMarkSound("DRAW_CROSS");
      RevealFinishedGroups(c.x, c.y);
      _events->OnMistake(c.x, c.y);
      return true;
    default:
      return false;
  }
}

void LevelGridRules::SetStatus(int x, int y, CellStatus status) { Reveal(x, y, status); }

// The status is stored before the event goes out, so a receiver that asks GetStatus gets the new
// value.
void LevelGridRules::Reveal(int x, int y, CellStatus status) {
  _cellsStatus.Set(x, y, status);
  _events->OnCellRevealed(x, y, status);
}

PlayerLineMask LevelGridRules::RowMask(int y) const {
  PlayerLineMask mask;
  for (int x = 0; x < _gridData.width; ++x) {
    const CellStatus status = _cellsStatus(x, y);
    // Filled is tested first because MarkKnownCells marks whole lines, their filled cells
    // included. Reversed, a known filled cell would be reported as empty.
    if (status == CellStatus::Filled) {
      mask.SetFilled(x);
    } else if (status == CellStatus::CrossedLocked || _knownCells(x, y)) {
      mask.SetEmpty(x);
    }
  }
  return mask;
}

PlayerLineMask LevelGridRules::ColumnMask(int x) const {
  PlayerLineMask mask;
  for (int y = 0; y < _gridData.height; ++y) {
    const CellStatus status = _cellsStatus(x, y);
    if (status == CellStatus::Filled) {
      mask.SetFilled(y);
    } else if (status == CellStatus::CrossedLocked || _knownCells(x, y)) {
      mask.SetEmpty(y);
    }
  }
  return mask;
}

// A group is revealed when its cells are all filled and the matcher, seeing just the player's
// evidence, agrees that they are this very clue. Filled cells alone are not enough, as they could
// belong to another group of the line.
void LevelGridRules::RevealFinishedGroupsHorizontal(int y) {
  Zarn::PooledList<Range> groups;
  Zarn::PooledList<int> sizes;
  _gridData.GetHorizontalGroups(y, *groups);
  for (const Range& g : *groups) sizes->push_back(g.Count());
  bool maskBuilt = false;
  PlayerLineMask mask;
  for (size_t i = 0; i < groups->size(); ++i) {
    const Range group = (*groups)[i];
    if (_gridData.IsHorizontalGroupFinished(y, group)) continue;
    bool allFilled = true;
    // Ranges are half open: begin 2 and end 5 cover cells 2, 3 and 4.
    for (int x = group.begin; x < group.end && allFilled; ++x) allFilled = _cellsStatus(x, y) == CellStatus::Filled;
    if (!allFilled) continue;
    // The mask is built at most once a call, and not at all when no unfinished group is fully
    // filled, which keeps the passes over all lines cheap.
    if (!maskBuilt) {
      mask = RowMask(y);
      maskBuilt = true;
    }
    if (_lineGroupSolver.IsGroupFinished(LineGroup::FromRange(group), static_cast<int>(i), _gridData.width, *sizes,
                                         mask)) {
      _events->OnHorizontalGroupRevealed(y, static_cast<int>(i));
      // Recording the group makes later passes skip it, so its event is not sent again.
      _gridData.SetHorizontalGroupFinished(y, group);
    }
  }
}

// The same test as for rows, with the column's mask and the grid's height as line length. Changes
// to one must be made in both.
void LevelGridRules::RevealFinishedGroupsVertical(int x) {
  Zarn::PooledList<Range> groups;
  Zarn::PooledList<int> sizes;
  _gridData.GetVerticalGroups(x, *groups);
  for (const Range& g : *groups) sizes->push_back(g.Count());
  bool maskBuilt = false;
  PlayerLineMask mask;
  for (size_t i = 0; i < groups->size(); ++i) {
    const Range group = (*groups)[i];
    if (_gridData.IsVerticalGroupFinished(x, group)) continue;
    bool allFilled = true;
    for (int y = group.begin; y < group.end && allFilled; ++y) allFilled = _cellsStatus(x, y) == CellStatus::Filled;
    if (!allFilled) continue;
    if (!maskBuilt) {
      mask = ColumnMask(x);
      maskBuilt = true;
    }
    if (_lineGroupSolver.IsGroupFinished(LineGroup::FromRange(group), static_cast<int>(i), _gridData.height, *sizes,
                                         mask)) {
      _events->OnVerticalGroupRevealed(x, static_cast<int>(i));
      _gridData.SetVerticalGroupFinished(x, group);
    }
  }
}

void LevelGridRules::RevealAllFinishedGroupsHorizontal() {
  for (int y = 0; y < _gridData.height; ++y) RevealFinishedGroupsHorizontal(y);
}

void LevelGridRules::RevealAllFinishedGroupsVertical() {
  for (int x = 0; x < _gridData.width; ++x) RevealFinishedGroupsVertical(x);
}

// Flags are set here and not cleared. A finished column 2 in a grid 5 high marks (2, 0) to (2, 4),
// and each of those not filled then counts as empty in its row.
void LevelGridRules::MarkKnownCells() {
  for (int x = 0; x < _gridData.width; ++x) {
    if (!_gridData.IsVerticalLineFinished(x)) continue;
    for (int y = 0; y < _gridData.height; ++y) _knownCells.Set(x, y, true);
  }
  for (int y = 0; y < _gridData.height; ++y) {
    if (!_gridData.IsHorizontalLineFinished(y)) continue;
    for (int x = 0; x < _gridData.width; ++x) _knownCells.Set(x, y, true);
  }
}

// The order matters: the cell's own row and column may finish first, MarkKnownCells turns that
// into evidence, and the passes over all lines then use it for groups elsewhere.
void LevelGridRules::RevealFinishedGroups(int x, int y) {
  RevealFinishedGroupsHorizontal(y);
  RevealFinishedGroupsVertical(x);
  MarkKnownCells();
  RevealAllFinishedGroupsHorizontal();
  RevealAllFinishedGroupsVertical();
}

// A line counts when it is finished and still listed. If one fill ends row 3 and column 1, both go
// out in a single OnLinesFound call.
void LevelGridRules::CheckFinishedLines(int x, int y) {
  // Each call borrows its own lists: auto-fill comes back here, depth first.
  Zarn::PooledList<int> newRows;
  Zarn::PooledList<int> newColumns;
  if (_gridData.IsHorizontalLineFinished(y) && RemoveValue(_rowsToComplete, y)) {
    newRows->push_back(y);
    RevealAllFinishedGroupsVertical();
  }
  if (_gridData.IsVerticalLineFinished(x) && RemoveValue(_columnToComplete, x)) {
    newColumns->push_back(x);
    RevealAllFinishedGroupsHorizontal();
  }
  // The lines left the lists above, so the nested calls cannot find them again and the recursion
  // ends. Lines found during auto-fill are reported by their nested calls, before the report
  // below.
  if (_events->IsAutoFill()) {
    for (int row : *newRows) RevealZone({0, row}, {_gridData.width - 1, row});
    for (int column : *newColumns) RevealZone({column, 0}, {column, _gridData.height - 1});
  }
  // The spans point into lists borrowed for this call, so a receiver must copy what it wants to
  // keep.
  _events->OnLinesFound(*newRows, *newColumns);
}

// Corners outside the grid are cut off: (-1, -1) to (1, 1) on a 5 by 5 grid reveals the four cells
// from (0, 0) to (1, 1). Good cells that are already filled are processed again and send their
// events again.
void LevelGridRules::RevealZone(engine::Vec2Int minCoord, engine::Vec2Int maxCoord) {
  const int x0 = std::max(minCoord.x, 0), y0 = std::max(minCoord.y, 0);
  const int x1 = std::min(maxCoord.x, _gridData.width - 1), y1 = std::min(maxCoord.y, _gridData.height - 1);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (_gridData.IsGoodCell(x, y)) {
        Reveal(x, y, CellStatus::Filled);
        RevealFinishedGroups(x, y);
        CheckFinishedLines(x, y);
      } else {
        Reveal(x, y, CellStatus::CrossedLocked);
      }
    }
  }
}
