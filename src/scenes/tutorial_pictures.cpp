#include "scenes/tutorial_pictures.h"

#include <string>

#include "scenes/screen_parts.h"

namespace {

// TODO(level): draw these grids with SpriteGridView once it is on main, so the guide shows the
// level's own grid.

// The board of the example grids, in the level grid's colours.
constexpr engine::Color kBoard{0.33f, 0.30f, 0.27f, 1};
constexpr engine::Color kCellLight{0.97f, 0.95f, 0.89f, 1};
constexpr engine::Color kCellDark{0.91f, 0.88f, 0.80f, 1};
constexpr engine::Color kFill{0.13f, 0.12f, 0.17f, 1};
constexpr engine::Color kCross{0.42f, 0.42f, 0.47f, 1};
constexpr engine::Color kLockedCross{0.55f, 0.16f, 0.12f, 1};
constexpr engine::Color kClue{0.93f, 0.91f, 0.85f, 1};
constexpr engine::Color kClueDone{0.55f, 0.57f, 0.60f, 1};
constexpr engine::Color kHighlight{0.98f, 0.78f, 0.25f, 0.35f};
constexpr engine::Color kCursor{0.91f, 0.42f, 0.06f, 1};

// An example grid: the solution ('#' filled), what the player marked ('#' filled, 'x' crossed,
// 'X' a locked cross, '.' nothing), top row first.
struct ExampleGrid {
  const char* const* solution;
  const char* const* marks;
  int size;
  float cell;
  int highlightRow = -1;  // from the top
  int cursorColumn = -1;
  int cursorRow = -1;
  // An item lying on a row's clue strip (from the top), or none.
  int itemRow = -1;
  const char* itemSprite = nullptr;
};

bool LineDone(const ExampleGrid& g, bool row, int index) {
  for (int i = 0; i < g.size; ++i) {
    const char want = row ? g.solution[index][i] : g.solution[i][index];
    const char have = row ? g.marks[index][i] : g.marks[i][index];
    if ((want == '#') != (have == '#')) return false;
  }
  return true;
}

// The player's cross: a thin grey mark, as the grid draws it.
void AddCross(engine::GameObject& cell, float cellSize) {
  ui::TextStyle style;
  style.size = cellSize * 0.7f;
  style.color = kCross;
  ui::AddText(cell, "Cross", ui::RectSpec::Fill(), "\u2715", style);
}

// The game's cross, locked on a wrong fill: the red cross picture.
void AddLockedCross(engine::GameObject& cell, float size) {
  engine::UIImage& mark =
      screens::AddPicture(cell, "Locked Cross", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {size, size}),
                          screens::Sprite("Sprites/Ui/cross"), true);
  mark.SetColor(kLockedCross);
}

// Draws the grid centred at `center` in `parent`; returns the grid's object (origin its centre).
engine::GameObject& AddExampleGrid(engine::GameObject& parent, engine::Vec2 center, const ExampleGrid& g) {
  const float gap = 3;
  const float side = static_cast<float>(g.size) * g.cell + static_cast<float>(g.size - 1) * gap;
  engine::GameObject& grid =
      ui::CreateRect(parent, "Example Grid", ui::RectSpec::At({0.5f, 0.5f}, center, {side, side}));
  ui::AddImage(grid, "Board", ui::RectSpec::Fill(-6), kBoard).SetRaycastTarget(false);
  auto at = [&](int index) { return static_cast<float>(index) * (g.cell + gap) - side / 2 + g.cell / 2; };
  for (int row = 0; row < g.size; ++row) {
    for (int column = 0; column < g.size; ++column) {
      const char mark = g.marks[row][column];
      const bool light = (row + column) % 2 == 0;
      engine::UIImage& cell =
          ui::AddImage(grid, "Cell", ui::RectSpec::At({0.5f, 0.5f}, {at(column), -at(row)}, {g.cell, g.cell}),
                       mark == '#' ? kFill : (light ? kCellLight : kCellDark));
      cell.SetRaycastTarget(false);
      if (mark == 'x') AddCross(cell.gameObject(), g.cell);
      if (mark == 'X') AddLockedCross(cell.gameObject(), g.cell * 0.75f);
    }
  }
  if (g.highlightRow >= 0) {
    ui::AddImage(grid, "Row Highlight",
                 ui::RectSpec::At({0.5f, 0.5f}, {0, -at(g.highlightRow)}, {side + 8, g.cell + 8}), kHighlight)
        .SetRaycastTarget(false);
  }
  if (g.cursorRow >= 0) {
    engine::GameObject& cursor = ui::CreateRect(
        grid, "Cursor", ui::RectSpec::At({0.5f, 0.5f}, {at(g.cursorColumn), -at(g.cursorRow)}, {g.cell, g.cell}));
    const float t = 5;
    ui::AddImage(cursor, "Top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {t * 2, t}}, kCursor).SetRaycastTarget(false);
    ui::AddImage(cursor, "Bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {t * 2, t}}, kCursor).SetRaycastTarget(false);
    ui::AddImage(cursor, "Left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {t, 0}}, kCursor).SetRaycastTarget(false);
    ui::AddImage(cursor, "Right", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {t, 0}}, kCursor).SetRaycastTarget(false);
  }
  ui::TextStyle clue;
  clue.size = g.cell * 0.5f;
  clue.face = engine::FontFace::Bold;
  const float band = g.cell * 2.6f;
  for (int row = 0; row < g.size; ++row) {
    clue.alignment = engine::TextAnchor::MiddleRight;
    clue.color = LineDone(g, true, row) ? kClueDone : kClue;
    ui::AddText(grid, "Row Clue", ui::RectSpec::At({0, 0.5f}, {-band / 2 - 14, -at(row)}, {band, g.cell}),
                screens::LineClue(g.solution, g.size, row, true, ' '), clue);
  }
  for (int column = 0; column < g.size; ++column) {
    clue.alignment = engine::TextAnchor::LowerCenter;
    clue.color = LineDone(g, false, column) ? kClueDone : kClue;
    ui::AddText(grid, "Column Clue", ui::RectSpec::At({0.5f, 1}, {at(column), band / 2 + 14}, {g.cell, band}),
                screens::LineClue(g.solution, g.size, column, false, '\n'), clue);
  }
  if (g.itemRow >= 0 && g.itemSprite != nullptr) {
    // On the strip, just left of the row's clue.
    engine::GameObject& drop = ui::CreateRect(
        grid, "Dropped Item", ui::RectSpec::At({0, 0.5f}, {-58 - g.cell * 0.5f, -at(g.itemRow)}, {g.cell, g.cell}));
    screens::AddPicture(drop, "Glow", ui::RectSpec::Fill(-8), screens::Sprite("Sprites/Hud/drop_0"), true);
    screens::AddPicture(drop, "Item", ui::RectSpec::Fill(), screens::Sprite(g.itemSprite), true);
  }
  return grid;
}

engine::UIImage& AddSprite(engine::GameObject& parent, const char* name, engine::Vec2 center, engine::Vec2 size,
                           const char* path) {
  return screens::AddPicture(parent, name, ui::RectSpec::At({0.5f, 0.5f}, center, size), screens::Sprite(path), true);
}

// The frame's inside, where the pictures are laid out (the frame's rim is 24 units wide).
engine::GameObject& Inside(engine::GameObject& frame) {
  engine::GameObject& inside = ui::CreateRect(frame, "Picture", ui::RectSpec::Fill(24));
  ui::AddImage(inside, "Backdrop", ui::RectSpec::Fill(), {0.24f, 0.22f, 0.27f, 1}).SetRaycastTarget(false);
  return inside;
}

constexpr const char* kHeart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};

}  // namespace

void TutorialPictures::Clues(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  ExampleGrid grid{kHeart, kHeart, 5, 78};
  grid.highlightRow = 0;
  AddExampleGrid(inside, {70, -60}, grid);
}

void TutorialPictures::FillAndCross(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  constexpr const char* marks[] = {"x#x..", "#####", "#....", "x...x", "xx.xx"};
  ExampleGrid grid{kHeart, marks, 5, 78};
  grid.cursorRow = 2;
  grid.cursorColumn = 1;
  AddExampleGrid(inside, {70, -60}, grid);
}

void TutorialPictures::Lines(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  constexpr const char* marks[] = {"x#x#x", "#####", "#....", ".....", "....."};
  ExampleGrid grid{kHeart, marks, 5, 62};
  grid.highlightRow = 1;
  AddExampleGrid(inside, {-60, -90}, grid);
  // The strike lands on the monster, and its life bar drops.
  AddSprite(inside, "Monster", {250, 20}, {192, 192}, "Sprites/Monsters/slime/hit");
  engine::UIImage& bar = AddSprite(inside, "Life Bar", {250, 170}, {200, 60}, "Sprites/Hud/life_bar_frame");
  bar.SetType(engine::UIImage::Type::Sliced);
  engine::UIImage& fill =
      screens::AddPicture(bar.gameObject(), "Fill", ui::RectSpec::Fill(12), screens::Sprite("Sprites/Hud/bar_fill"));
  fill.SetColor({0.85f, 0.22f, 0.18f, 1});
  fill.SetType(engine::UIImage::Type::Filled);
  fill.SetFillAmount(0.6f);
  AddSprite(inside, "Hit", {250, 60}, {120, 120}, "Sprites/Fx/hit_1");
}

void TutorialPictures::Mistakes(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  constexpr const char* marks[] = {"x#x..", "#####", "..X..", ".....", "....."};
  ExampleGrid grid{kHeart, marks, 5, 62};
  grid.cursorRow = 2;
  grid.cursorColumn = 2;
  AddExampleGrid(inside, {-60, -90}, grid);
  // The player's hearts: one lost to the mistake.
  const char* hearts[] = {"Sprites/Hud/heart_full", "Sprites/Hud/heart_full", "Sprites/Hud/heart_half"};
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{170.0f + static_cast<float>(i) * 76.0f, 190};
    AddSprite(inside, "Heart Slot", at, {64, 64}, "Sprites/Hud/heart_empty");
    AddSprite(inside, "Heart", at, {64, 64}, hearts[i]);
  }
  // The front monster strikes at once.
  AddSprite(inside, "Monster", {250, -20}, {192, 192}, "Sprites/Monsters/goblin/attack");
}

void TutorialPictures::Items(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  constexpr const char* marks[] = {".#...", "###..", ".....", ".....", "....."};
  ExampleGrid grid{kHeart, marks, 5, 62};
  // Completing the fourth row loots the fire lying on its strip.
  grid.itemRow = 3;
  grid.itemSprite = "Sprites/Items/fire";
  AddExampleGrid(inside, {60, -20}, grid);
  // The inventory along the bottom.
  const char* items[] = {"Sprites/Items/heart", "Sprites/Items/ice", "Sprites/Items/thunder"};
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{-90.0f + static_cast<float>(i) * 90.0f, -255};
    ui::AddImage(inside, "Slot", ui::RectSpec::At({0.5f, 0.5f}, at, {76, 76}), {0.16f, 0.15f, 0.20f, 1})
        .SetRaycastTarget(false);
    AddSprite(inside, "Item", at, {64, 64}, items[i]);
  }
}

void TutorialPictures::Map(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  // The 240 × 135 land, three times enlarged.
  screens::AddPicture(inside, "Land", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {720, 405}),
                      screens::Sprite("Sprites/Biomes/Plain/background"));
  // A road of places: two done, the next open, the rest locked.
  const engine::Vec2 places[] = {{-280, -130}, {-130, -40}, {30, -110}, {180, 10}, {290, 130}};
  for (int i = 0; i + 1 < 5; ++i) {
    const engine::Vec2 a = places[i];
    const engine::Vec2 b = places[i + 1];
    for (int step = 1; step < 6; ++step) {
      const float t = static_cast<float>(step) / 6.0f;
      ui::AddImage(inside, "Road", ui::RectSpec::At({0.5f, 0.5f}, a + (b - a) * t, {12, 12}), {0.45f, 0.30f, 0.20f, 1})
          .SetRaycastTarget(false);
    }
  }
  for (int i = 0; i < 5; ++i) {
    const bool open = i == 2;
    ui::AddImage(inside, "Place", ui::RectSpec::At({0.5f, 0.5f}, places[i], {64, 64}),
                 open ? kCursor : engine::Color{0.16f, 0.15f, 0.20f, 0.85f})
        .SetRaycastTarget(false);
    if (!open) AddSprite(inside, "Mark", places[i], {48, 48}, i < 2 ? "Sprites/Ui/check" : "Sprites/Ui/lock");
  }
  // The pointer on the place that is open next.
  AddSprite(inside, "Here", places[2] + engine::Vec2{30, 60}, {72, 72}, "Sprites/Ui/cursor");
}
