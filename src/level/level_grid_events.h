#pragma once
// What the grid's rules tell the rest of the level: cells and clue groups to show, the sounds
// of marking, a wrong fill, and the lines a move found. The level state implements it; tests
// record it.
#include <span>

#include "puzzle/cell_status.h"

class ILevelGridEvents {
 public:
  virtual ~ILevelGridEvents() = default;
  virtual void OnCellRevealed(int x, int y, CellStatus status) = 0;
  virtual void OnHorizontalGroupRevealed(int y, int groupIndex) = 0;
  virtual void OnVerticalGroupRevealed(int x, int groupIndex) = 0;
  // "DRAW_BLOCK" or "DRAW_CROSS".
  virtual void OnMarkSound(const char* audioEvent) = 0;
  // A fill on a cell that is empty in the solution; the cell is already a locked cross.
  virtual void OnMistake(int x, int y) = 0;
  // After every correct fill (and every filled cell of a revealed zone), with the rows and
  // columns it found, possibly none.
  virtual void OnLinesFound(std::span<const int> rows, std::span<const int> columns) = 0;
  virtual bool IsAutoFill() const = 0;
};
