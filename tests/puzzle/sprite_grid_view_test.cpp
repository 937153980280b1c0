/*
 * Builds real grid views in a running engine and measures what they lay out and draw. FromArt and
 * Diagonal make the puzzles, View makes a canvas and a grid view for a given picture size, and a
 * test then calls Generate before it asks for cells, bands or the block. Sizes from the view are
 * in canvas units while world positions are in picture pixels, so the layout tests multiply by a
 * scale before comparing. The other tests cover clue numbers, pointer lookup, selection and the
 * fading at the end.
 */
#include "puzzle/sprite_grid_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/cvar_list.h"
#include "puzzle/text_art.h"

namespace {

GridData FromArt(const std::string& art) {
  GridData grid;
  std::string error;
  EXPECT_TRUE(TextArt::Parse(art, grid, error)) << error;
  return grid;
}

// A square picture of `n` × `n` with a diagonal, so every line holds a group.
GridData Diagonal(int n) {
  // The first text line is the top row, so the diagonal falls from top left to bottom right: for n
  // = 5, row 4 holds cell 0 and row 0 holds cell 4.
  std::string art;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) art += x == y ? '#' : '.';
    art += '\n';
  }
  return FromArt(art);
}

// The tolerance absorbs float rounding on either side of the whole number, so 61.9995 passes and
// 61.99 does not.
bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

class GridViewTest : public ::testing::Test {
 protected:
  // A view on a canvas laid over a picture of the given size.
  SpriteGridView& View(int pictureWidth = 1920, int pictureHeight = 1080) {
    // The size must be in place before the canvas is laid out to the screen. Each call adds
    // another canvas with its own view and removes none, so a loop must use the reference from its
    // own round.
    engine::Screen::SetSize(pictureWidth, pictureHeight);
    engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvas.LayoutToScreen();
    engine::GameObject& object = canvasObject.CreateChild("Grid View");
    object.transform().SetIsRect(true);
    object.transform().SetAnchors({0, 0}, {1, 1});
    object.transform().SetSizeDelta({0, 0});
    auto& view = object.AddComponent<SpriteGridView>();
    _engine.Tick(1.0f / 60);
    return view;
  }
  // The screen size is static and outlives the fixture's engine, so a test that shrank it must not
  // pass it on.
  void TearDown() override { engine::Screen::SetSize(1920, 1080); }

  engine::LogCapture _log;
  engine::Engine _engine;
};

TEST_F(GridViewTest, StrongLinesEveryFifthCellInsideTheGrid) {
  // Each direction has one strong line fewer than it has blocks of five: for 15 cells 15 / 5 - 1 =
  // 2, and both directions together give 4.
  for (auto [size, strong] : {std::pair{5, 0}, std::pair{10, 2}, std::pair{15, 4}, std::pair{20, 6}}) {
    SpriteGridView& view = View();
    view.Generate(LevelStyle{}, Diagonal(size));
    EXPECT_EQ(view.strongLineCount(), strong) << size << "×" << size;
  }
}

TEST_F(GridViewTest, EveryEdgeLandsOnAPictureCornerAtEitherPictureSize) {
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    for (int size : {5, 10, 15, 20}) {
      SpriteGridView& view = View(w, h);
      view.Generate(LevelStyle{}, Diagonal(size));
      const float scale = static_cast<float>(h) / 1080;  // canvas units to picture pixels
      const std::string where = std::to_string(size) + " at " + std::to_string(h);
      EXPECT_TRUE(Whole(view.cellSize() * scale)) << where;
      EXPECT_GE(view.separatorSize() * scale, 2 - 1e-3f) << where << ": never thinner than two pixels";
      // The corner is tested, not the centre: a cell an odd number of pixels wide has its centre
      // on a half pixel.
      engine::Vec3 corner =
          view.CellWorldCenter(0, 0) - engine::Vec3{view.cellSize() * scale / 2, view.cellSize() * scale / 2, 0};
      EXPECT_TRUE(Whole(corner.x) && Whole(corner.y)) << where << ": corner at " << corner.x << ", " << corner.y;
      // The whole block stays on the picture.
      engine::Rect block = view.BlockRect();
      // BlockRect is in canvas units, relative to the grid's lower left corner. The left and top
      // edges are the ones checked, since the clues extend to those sides.
      EXPECT_GE(corner.x + block.x * scale, 0) << where;
      EXPECT_LE(corner.y + (block.y + block.height) * scale, static_cast<float>(h)) << where;
      // A 20 × 20 grid keeps readable cells.
      EXPECT_GE(view.cellSize() * scale, size == 20 ? 24 * scale : 30 * scale) << where;
    }
  }
}

// A grid shown elsewhere than on the level's board (the guide's examples): centred in the
// view's own rectangle, wherever that lies, still on whole pixels, and it logs no layout.
TEST_F(GridViewTest, AGridPlacedInItsOwnRectIsCentredThereOnWholePixels) {
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    SpriteGridView& view = View(w, h);
    // A box off the picture's middle, at an odd offset.
    engine::Transform& t = view.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetSizeDelta({501, 433});
    t.SetAnchoredPosition({-377, 61});
    view.placement = SpriteGridView::Placement::OwnRect;
    // Emptied just before Generate, so the check below sees this layout's messages alone.
    _log.Clear();
    view.Generate(LevelStyle{}, Diagonal(5));
    const std::string where = "at " + std::to_string(h);
    EXPECT_FALSE(_log.Contains("Grid 5×5")) << where;
    engine::Vec3 area[4];
    t.GetWorldCorners(area);
    const float scale = static_cast<float>(h) / 1080;
    const float cell = view.cellSize() * scale;
    const engine::Vec3 corner = view.CellWorldCenter(0, 0) - engine::Vec3{cell / 2, cell / 2, 0};
    EXPECT_TRUE(Whole(corner.x) && Whole(corner.y)) << where << ": corner at " << corner.x << ", " << corner.y;
    const engine::Rect block = view.BlockRect();
    const float left = corner.x + block.x * scale, right = left + block.width * scale;
    const float bottom = corner.y + block.y * scale, top = bottom + block.height * scale;
    EXPECT_GE(left, area[0].x) << where;
    EXPECT_LE(right, area[2].x) << where;
    EXPECT_GE(bottom, area[0].y) << where;
    EXPECT_LE(top, area[2].y) << where;
    // Snapping to whole pixels can move the block off the exact middle, hence the tolerance of one
    // pixel.
    EXPECT_NEAR((left + right) / 2, (area[0].x + area[2].x) / 2, 1) << where;
    EXPECT_NEAR((bottom + top) / 2, (area[0].y + area[2].y) / 2, 1) << where;
    // Too small a box for the table's cells: the cells shrink until the block fits.
    t.SetSizeDelta({420, 400});
    view.Generate(LevelStyle{}, Diagonal(5));
    EXPECT_LE(view.BlockRect().width, 420) << where;
    EXPECT_LE(view.BlockRect().height, 400) << where;
    // Pointer positions still find the cells.
    engine::Vec2Int c;
    EXPECT_TRUE(view.GetCellCoords(view.CellWorldCenter(3, 1), c)) << where;
    EXPECT_EQ(c, engine::Vec2Int(3, 1)) << where;
  }
}

TEST_F(GridViewTest, NarrowerPicturesUseTheCompactScales) {
  float cell[3];
  int i = 0;
  for (int width : {1920, 1728, 1440}) {  // 16:9, 16:10, 4:3
    SpriteGridView& view = View(width, 1080);
    view.Generate(LevelStyle{}, Diagonal(10));
    // In picture pixels: the canvas is scaled down to the narrower picture.
    cell[i++] = std::round(view.cellSize() * static_cast<float>(width) / 1920);
  }
  EXPECT_FLOAT_EQ(cell[0], 62);
  // 62 * 0.9 = 55.8 and 62 * 0.75 = 46.5, so the compact cells are 55 and 46 pixels, rounded down.
  EXPECT_FLOAT_EQ(cell[1], std::floor(62 * 0.9f));
  EXPECT_FLOAT_EQ(cell[2], std::floor(62 * 0.75f));
}

TEST_F(GridViewTest, ALineWithoutGroupsShowsZeroAndNumbersReadInClueOrder) {
  SpriteGridView& view = View();
  // Top row first: y 2 "#.#", y 1 "...", y 0 "##.".
  view.Generate(LevelStyle{}, FromArt("#.#\n...\n##.\n"));
  ASSERT_EQ(view.rowBand(1).numbers.size(), 1u);
  EXPECT_EQ(view.rowBand(1).numbers[0]->text(), "0");
  ASSERT_EQ(view.rowBand(2).numbers.size(), 2u);
  EXPECT_EQ(view.rowBand(0).numbers[0]->text(), "2");
  // Row numbers run outward to the left: the last group is nearest the grid.
  EXPECT_LT(view.rowBand(2).numbers[0]->transform().position().x, view.rowBand(2).numbers[1]->transform().position().x);
  // Column numbers run upward from the grid: the bottom group is nearest.
  ASSERT_EQ(view.columnBand(0).numbers.size(), 2u);
  EXPECT_LT(view.columnBand(0).numbers[0]->transform().position().y,
            view.columnBand(0).numbers[1]->transform().position().y);
}

TEST_F(GridViewTest, PointerPositionsTurnIntoCells) {
  SpriteGridView& view = View();
  view.Generate(LevelStyle{}, Diagonal(10));
  engine::Vec2Int c;
  EXPECT_TRUE(view.GetCellCoords(view.CellWorldCenter(3, 7), c));
  EXPECT_EQ(c, engine::Vec2Int(3, 7));
  // From the centre of column 0, one and a half cells lead a full cell past the grid's left edge.
  // GetCellCoords still writes the outside coordinates when it returns false; the constrained form
  // clamps them, so x becomes 0 and y stays 4.
  engine::Vec3 left = view.CellWorldCenter(0, 4) - engine::Vec3{view.cellSize() * 1.5f, 0, 0};
  EXPECT_FALSE(view.GetCellCoords(left, c));
  EXPECT_LT(c.x, 0);
  view.GetCellCoordsConstrained(left, c);
  EXPECT_EQ(c, engine::Vec2Int(0, 4));
}

TEST_F(GridViewTest, SelectingMovesTheSelectedLookAndTheAimCoversTheGridOnly) {
  SpriteGridView& view = View();
  view.Generate(LevelStyle{}, Diagonal(5));
  view.Select(1, 2);
  EXPECT_TRUE(view.rowBand(2).selected);
  EXPECT_TRUE(view.columnBand(1).selected);
  view.Select(3, 4);
  EXPECT_FALSE(view.rowBand(2).selected) << "the old row loses its look first";
  EXPECT_FALSE(view.columnBand(1).selected);
  EXPECT_TRUE(view.rowBand(4).groups[0].isSelected);

  // Row 4 is the selected row at this point, so its finished group needs the colour for done and
  // selected together.
  view.RevealHorizontalGroup(4, 0);
  EXPECT_EQ(view.NumberColor(view.rowBand(4).groups[0]), CVarList().gridNumberColorDoneSelected);

  view.SetSelectionType(GridSelectionTypeID::Zone3x3);
  view.Select(0, 0);
  int thunder = 0;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) thunder += view.cell(x, y).fx == CellFX::Thunder ? 1 : 0;
  }
  // The zone around (0, 0) is cut off at the border, leaving x 0 to 1 and y 0 to 1.
  EXPECT_EQ(thunder, 4) << "the 2 × 2 block at the corner";
  view.SetSelectionType(GridSelectionTypeID::CrossLines);
  int fire = 0;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) fire += view.cell(x, y).fx == CellFX::Fire ? 1 : 0;
  }
  // 5 + 5 - 1, as the cell where the lines cross counts once.
  EXPECT_EQ(fire, 9) << "a row and a column through the cell";
  view.SetSelectionType(GridSelectionTypeID::Default);
  EXPECT_EQ(view.cell(0, 0).fx, CellFX::None);
}

TEST_F(GridViewTest, TheRevealedPictureFadesTheCluesAndEveryCross) {
  SpriteGridView& view = View();
  view.Generate(LevelStyle{}, Diagonal(5));
  // One cross of each kind, because the two kinds are drawn by separate objects and both must
  // fade.
  view.RevealCell(1, 0, CellStatus::Crossed);
  view.RevealCell(2, 0, CellStatus::CrossedLocked);
  // Gives -1 for marks that are not found, a value no expected alpha has, so the comparison fails
  // instead of reading through a null pointer.
  auto alpha = [&](const char* marks) {
    engine::GameObject* object = view.gameObject().Find(std::string("Grid/") + marks);
    EXPECT_NE(object, nullptr) << marks;
    return object != nullptr ? object->GetComponent<GridQuadsGraphic>()->color().a : -1.0f;
  };
  const engine::Vec3 centre = view.gameObject().transform().position();
  view.SetRevealProgress(0, centre);
  EXPECT_FLOAT_EQ(alpha("Crosses"), 1);
  view.SetRevealProgress(0.5f, centre);
  EXPECT_FLOAT_EQ(alpha("Locked Crosses"), 0.5f);
  view.SetRevealProgress(1, centre);
  EXPECT_FLOAT_EQ(alpha("Crosses"), 0);
  EXPECT_FLOAT_EQ(alpha("Locked Crosses"), 0);
  EXPECT_FLOAT_EQ(alpha("Fills"), 1) << "the picture itself stays";
}

}  // namespace
