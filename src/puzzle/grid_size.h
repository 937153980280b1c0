#pragma once
// The grid view's layout for each grid size, in reference pixels of a 1080-pixel-high picture
// (1/108 of a world unit each). The view converts them to picture pixels and snaps them to whole
// pixels, so the same table stays crisp at every picture size.
#include <vector>

#include "engine/math.h"

class GridSize {
 public:
  struct Value {
    engine::Vec2Int size;
    // Centre of the grid (cells only) relative to the middle of the picture.
    float xOffsetFromCenter = 0;
    float yOffsetFromCenter = 0;
    float gridWidth = 0;
    float gridHeight = 0;  // the cell size derives from it
    float gridHeightOnReveal = 0;
    // Depth of the row-clue band (left) and of the column-clue band (top).
    float leftSideSize = 0;
    float topSideSize = 0;
    float separatorSize = 0;
    float numberTextOffset = 0;  // gap between the grid edge and the nearest clue number

    static constexpr float compactScreenRatioScale = 0.75f;
    static constexpr float compactScreenRatioScale2 = 0.9f;
  };

  std::vector<Value> values;

  // The entry for exactly that size; an all-zero entry when there is none.
  Value GetSizeValues(engine::Vec2Int size) const;
  bool Has(engine::Vec2Int size) const;

  // The game's table: every size a level uses (5, 10, 15 or 20 columns by 5 to 20 rows). Sizes
  // the designers have not tuned get an entry from the nearest column count, so no shipped
  // picture ever meets an all-zero layout.
  static const GridSize& Default();
  // An entry laid out from the tuned entry with the same column count.
  static Value Derive(engine::Vec2Int size);
};
