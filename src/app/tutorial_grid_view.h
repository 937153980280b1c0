#pragma once
// One example grid on a page of the guide, drawn by the level's own grid view and marked by the
// level's own rules: the example's marks are played on its solution as the player's presses
// would be, so its done clues, found lines and a wrong fill's locked cross are exactly what a
// level shows. It is centred in its own rectangle, and it is a picture: it takes no input, its
// dropped item never ages, and it stays out of View::binder (several stand in one scene, beside
// the level's grid).
#include <span>

#include "engine/math.h"
#include "foundation/item_id.h"
#include "level/level_grid_events.h"
#include "level/level_grid_rules.h"
#include "puzzle/grid_view_style.h"
#include "puzzle/sprite_grid_view.h"

class TutorialGridView final : public SpriteGridView, private ILevelGridEvents {
 public:
  struct Example {
    // Square pictures, top row first: '#' a filled cell, '.' an empty one.
    const char* const* solution = nullptr;
    // What the player did, top row first: '#' a fill, 'x' a cross, 'X' a fill on a cell the
    // solution leaves empty (a mistake, which the rules lock), '.' nothing.
    const char* const* marks = nullptr;
    int size = 5;
    // Cell size in reference pixels.
    float cell = 72;
    // The cursor's cell (column from the left, row from the top), or none.
    engine::Vec2Int cursor{-1, -1};
    // An item lying on a row's clue strip (row from the top), or none.
    int itemRow = -1;
    ItemID item = ItemID::None;
  };

  // Builds the example in `style` (the level grid's colours of a biome) and plays its marks. A
  // mark that says a fill where the solution has none (or a mistake where it has one), or one
  // that means nothing, is a broken example: it is played as the rules see it, with a warning.
  void Show(const Example& example, const LevelStyle& style);

  void Register() override {}
  void Unregister() override {}

 protected:
  void Update() override {}

 private:
  // ILevelGridEvents: the rules' reports go to the view; an example makes no sound.
  void OnCellRevealed(int x, int y, CellStatus status) override { RevealCell(x, y, status); }
  void OnHorizontalGroupRevealed(int y, int groupIndex) override { RevealHorizontalGroup(y, groupIndex); }
  void OnVerticalGroupRevealed(int x, int groupIndex) override { RevealVerticalGroup(x, groupIndex); }
  void OnMarkSound(const char* /*audioEvent*/) override {}
  void OnMistake(int /*x*/, int /*y*/) override {}
  void OnLinesFound(std::span<const int> /*rows*/, std::span<const int> /*columns*/) override {}
  bool IsAutoFill() const override { return false; }

  LevelGridRules _rules;
};
