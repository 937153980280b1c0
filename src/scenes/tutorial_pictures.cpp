#include "scenes/tutorial_pictures.h"

#include <optional>

#include "app/tutorial_grid_view.h"
#include "content/biome_data.h"
#include "foundation/item_id.h"
#include "scenes/screen_parts.h"

namespace {

// The level grid's colours of the first biome the player meets.
LevelStyle ExampleStyle() {
  std::optional<BiomeData> biome = BiomeData::Load(BiomeID::Village);
  return biome ? biome->style : LevelStyle{};
}

// An example grid drawn by the level's grid view, centred in `rect` of `parent`.
TutorialGridView& AddExampleGrid(engine::GameObject& parent, const ui::RectSpec& rect,
                                 const TutorialGridView::Example& example) {
  engine::GameObject& object = ui::CreateRect(parent, "Example Grid", rect);
  auto& view = object.AddComponent<TutorialGridView>();
  view.Show(example, ExampleStyle());
  return view;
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

// The heart: rows "1 1", "5", "5", "3", "1"; columns "2", "4", "4", "4", "2".
constexpr const char* kHeart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Cells of the examples alone in their frame, and of those that share it with sprites.
constexpr float kLargeCell = 80;
constexpr float kSmallCell = 66;

// The left part of the frame's inside, beside a monster.
ui::RectSpec LeftPart() { return ui::RectSpec::At({0.5f, 0.5f}, {-110, -10}, {520, 560}); }

}  // namespace

void TutorialPictures::Clues(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  // The two rows the text reads, filled; the cursor on the first.
  constexpr const char* marks[] = {".#.#.", "#####", ".....", ".....", "....."};
  TutorialGridView::Example grid{kHeart, marks, 5, kLargeCell};
  grid.cursor = {0, 0};
  AddExampleGrid(inside, ui::RectSpec::Fill(), grid);
}

void TutorialPictures::FillAndCross(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  constexpr const char* marks[] = {"x#x..", "#####", "#....", "x...x", "xx.xx"};
  TutorialGridView::Example grid{kHeart, marks, 5, kLargeCell};
  grid.cursor = {1, 2};
  AddExampleGrid(inside, ui::RectSpec::Fill(), grid);
}

void TutorialPictures::Lines(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  // The second row has just been completed (the cursor on its last cell): both found rows'
  // clues are done.
  constexpr const char* marks[] = {"x#x#x", "#####", "#....", ".....", "....."};
  TutorialGridView::Example grid{kHeart, marks, 5, kSmallCell};
  grid.cursor = {4, 1};
  AddExampleGrid(inside, LeftPart(), grid);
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
  // The fourth row filled one cell too far: the game locked that cell.
  constexpr const char* marks[] = {"x#x#x", "#####", ".....", ".###X", "....."};
  TutorialGridView::Example grid{kHeart, marks, 5, kSmallCell};
  grid.cursor = {4, 3};
  AddExampleGrid(inside, LeftPart(), grid);
  // The player's hearts: one lost to the mistake.
  const char* hearts[] = {"Sprites/Hud/heart_full", "Sprites/Hud/heart_full", "Sprites/Hud/heart_half"};
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{186.0f + static_cast<float>(i) * 72.0f, 190};
    AddSprite(inside, "Heart Slot", at, {64, 64}, "Sprites/Hud/heart_empty");
    AddSprite(inside, "Heart", at, {64, 64}, hearts[i]);
  }
  // The front monster strikes at once.
  AddSprite(inside, "Monster", {250, -20}, {192, 192}, "Sprites/Monsters/goblin/attack");
}

void TutorialPictures::Items(engine::GameObject& frame) {
  engine::GameObject& inside = Inside(frame);
  // Completing the fourth row loots the fire lying on its strip.
  constexpr const char* marks[] = {".#...", "###..", ".....", ".##..", "....."};
  TutorialGridView::Example grid{kHeart, marks, 5, kSmallCell};
  grid.cursor = {3, 3};
  grid.itemRow = 3;
  grid.item = ItemID::Fire;
  AddExampleGrid(inside, ui::RectSpec::At({0.5f, 0.5f}, {0, 50}, {752, 480}), grid);
  // The inventory along the bottom.
  const char* items[] = {"Sprites/Items/heart", "Sprites/Items/ice", "Sprites/Items/thunder"};
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at{-90.0f + static_cast<float>(i) * 90.0f, -245};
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
  // A road of places drawn with the map's own markers: two done, the next open, the rest
  // locked; the hero stands on the open one.
  const engine::Vec2 places[] = {{-280, -130}, {-130, -40}, {30, -110}, {180, 10}, {290, 130}};
  for (int i = 0; i + 1 < 5; ++i) {
    const engine::Vec2 a = places[i];
    const engine::Vec2 b = places[i + 1];
    for (int step = 1; step < 5; ++step) {
      const float t = static_cast<float>(step) / 5.0f;
      AddSprite(inside, "Road", a + (b - a) * t, {24, 15}, "Sprites/Map/Markers/dot_path");
    }
  }
  for (int i = 0; i < 5; ++i) {
    const char* marker = i < 2 ? "Sprites/Map/Markers/dot_done"
                               : (i == 2 ? "Sprites/Map/Markers/dot_open" : "Sprites/Map/Markers/dot_locked");
    AddSprite(inside, "Place", places[i], {56, 40}, marker);
  }
  AddSprite(inside, "Hero", places[2] + engine::Vec2{0, 44}, {64, 96}, "Sprites/Heroes/boy/idle_0");
}
