#pragma once
// Neighbourhoods of a grid cell (the zone of the fire and thunder items).
#include <algorithm>

#include "engine/math.h"

namespace Zarn {

class GridUtils {
 public:
  // The box of cells at most `expand` steps from the centre, clipped to the grid.
  static void ExpandFromCell(engine::Vec2Int centerCellCoord, int expand, engine::Vec2Int gridSize,
                             engine::Vec2Int& minCoord, engine::Vec2Int& maxCoord) {
    minCoord = {std::max(centerCellCoord.x - expand, 0), std::max(centerCellCoord.y - expand, 0)};
    maxCoord = {std::min(centerCellCoord.x + expand, gridSize.x - 1),
                std::min(centerCellCoord.y + expand, gridSize.y - 1)};
  }
};

}  // namespace Zarn
