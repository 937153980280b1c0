#pragma once
// Cells of a running level, for tests that play it.
#include "engine/math.h"
#include "level/game_state_level.h"

// A blank cell the solution leaves empty (filling it is a mistake), or (-1, -1).
inline engine::Vec2Int BlankEmptyCell(const GameStateLevel& level) {
  const GridData& grid = level.rules().gridData();
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      if (!grid.IsGoodCell(x, y) && level.rules().GetStatus(x, y) == CellStatus::Blank) return {x, y};
    }
  }
  return {-1, -1};
}
