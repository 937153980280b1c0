#include "app/tutorial_grid_view.h"

#include <cstring>
#include <string>

#include "content/item_db.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"

namespace {

// The layout of one example: cells of `cell` reference pixels, clue bands only as deep as the
// clues need, thin separators and the gap before the clues in proportion to the cell.
GridSize ExampleSize(int size, float cell) {
  GridSize::Value v;
  v.size = {size, size};
  v.gridWidth = cell * static_cast<float>(size);
  v.gridHeight = v.gridWidth;
  v.gridHeightOnReveal = v.gridHeight;
  v.separatorSize = 2;
  v.numberTextOffset = cell * 0.12f;
  GridSize sizes;
  sizes.values.push_back(v);
  return sizes;
}

// The rows of a picture, top first, read as they are drawn.
bool Rows(const char* const* rows, int size) {
  if (rows == nullptr) return false;
  for (int row = 0; row < size; ++row) {
    if (rows[row] == nullptr || std::strlen(rows[row]) != static_cast<size_t>(size)) return false;
  }
  return true;
}

}  // namespace

void TutorialGridView::Show(const Example& example, const LevelStyle& style) {
  const int n = example.size;
  if (n <= 0 || !Rows(example.solution, n) || !Rows(example.marks, n)) {
    engine::Log::Error("A guide example is not a square of {0} rows.", n);
    return;
  }
  GridData solution;
  solution.Alloc(n, n);
  for (int row = 0; row < n; ++row) {
    for (int x = 0; x < n; ++x) solution.cells.Set(x, n - 1 - row, example.solution[row][x] == '#');
  }
  placement = Placement::OwnRect;
  sizes = ExampleSize(n, example.cell);
  itemSprite = [](ItemID id) -> engine::SpritePtr {
    const ItemDB::Item& item = ItemDB::Get().Find(id);
    return item.pictogram.empty() ? nullptr : engine::SpriteLibrary::Get(item.pictogram);
  };
  Generate(style, solution);
  _rules.Setup(std::move(solution), this);
  for (int row = 0; row < n; ++row) {
    for (int x = 0; x < n; ++x) {
      if (std::strchr(".x#X", example.marks[row][x]) == nullptr) {
        engine::Log::Warning("Guide example: '{0}' on row {1}, column {2} is no mark.",
                             std::string(1, example.marks[row][x]), row, x);
      }
    }
  }

  // Crosses, then the right fills, then the wrong ones, each in reading order. The rules
  // re-check every line after each fill, so the picture does not hang on the order.
  for (const char wanted : {'x', '#', 'X'}) {
    for (int row = 0; row < n; ++row) {
      for (int x = 0; x < n; ++x) {
        const char mark = example.marks[row][x];
        if (mark != wanted) continue;
        const engine::Vec2Int cell{x, n - 1 - row};
        if (mark == 'x') {
          _rules.ApplyInteraction(cell, GridInteraction::CrossBlank);
          continue;
        }
        const bool good = _rules.gridData().IsGoodCell(cell.x, cell.y);
        if (good != (mark == '#')) {
          engine::Log::Warning("Guide example: '{0}' on row {1}, column {2} disagrees with its solution.",
                               std::string(1, mark), row, x);
        }
        _rules.ApplyInteraction(cell, GridInteraction::FillBlank);
      }
    }
  }

  if (example.cursor.x >= 0 && example.cursor.y >= 0) {
    Select(example.cursor.x, n - 1 - example.cursor.y);
  } else {
    SetSelectorVisible(false);
  }
  if (example.itemRow >= 0) ShowItemOnRow(n - 1 - example.itemRow, example.item);
}
