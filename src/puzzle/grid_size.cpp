#include "puzzle/grid_size.h"

#include <algorithm>
#include <cmath>

namespace {

// The picture's middle band holds the board; the player's box takes the left 300 pixels and the
// opponents the right 420, so the block of clues and cells is centred a little left of the
// middle and below the level's name.
constexpr float BLOCK_CENTER_X = -40;
constexpr float BLOCK_CENTER_Y = -42;

GridSize::Value Entry(int columns, int rows, float cell, float side, float separator, float offset) {
  GridSize::Value v;
  v.size = {columns, rows};
  v.gridWidth = cell * static_cast<float>(columns);
  v.gridHeight = cell * static_cast<float>(rows);
  v.gridHeightOnReveal = std::min(v.gridHeight * 1.25f, 680.0f);
  v.leftSideSize = side;
  v.topSideSize = side;
  v.separatorSize = separator;
  v.numberTextOffset = offset;
  v.xOffsetFromCenter = BLOCK_CENTER_X + side / 2;
  v.yOffsetFromCenter = BLOCK_CENTER_Y - side / 2;
  return v;
}

// Tuned by eye at 1920 × 1080: the cells as large as the picture allows with a band deep enough
// for the longest clue of the shipped pictures of that size (3 numbers at 5 × 5, 5 at 10 × 10,
// 7 at 15 and 20).
const GridSize::Value TUNED[] = {
    Entry(5, 5, 100, 250, 3, 12), Entry(10, 10, 62, 280, 2, 10), Entry(15, 15, 46, 290, 2, 8),
    Entry(20, 15, 40, 268, 2, 8), Entry(20, 20, 36, 268, 2, 6),
};

}  // namespace

GridSize::Value GridSize::GetSizeValues(engine::Vec2Int size) const {
  for (const Value& v : values) {
    if (v.size == size) return v;
  }
  return Value{};
}

bool GridSize::Has(engine::Vec2Int size) const {
  return std::any_of(values.begin(), values.end(), [size](const Value& v) { return v.size == size; });
}

GridSize::Value GridSize::Derive(engine::Vec2Int size) {
  // The tuned entry with the nearest column count, its cell size kept unless the rows would
  // not fit the height of its tuned grid.
  const Value* best = &TUNED[0];
  for (const Value& v : TUNED) {
    if (std::abs(v.size.x - size.x) < std::abs(best->size.x - size.x)) best = &v;
  }
  const float tunedCell = best->gridHeight / static_cast<float>(best->size.y);
  const float maxHeight = 720;
  const float cell = std::min(tunedCell, maxHeight / static_cast<float>(std::max(size.y, 1)));
  return Entry(size.x, size.y, std::floor(cell), best->leftSideSize, best->separatorSize, best->numberTextOffset);
}

const GridSize& GridSize::Default() {
  static const GridSize table = [] {
    GridSize t;
    for (const Value& v : TUNED) t.values.push_back(v);
    for (int columns = 5; columns <= 20; columns += 5) {
      for (int rows = 5; rows <= 20; ++rows) {
        if (!t.Has({columns, rows})) t.values.push_back(Derive({columns, rows}));
      }
    }
    return t;
  }();
  return table;
}
