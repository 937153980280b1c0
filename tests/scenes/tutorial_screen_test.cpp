// The guide's pages as built for the title and for the level's pause menu: their example grids
// are the level's grid view, marked by the level's rules.
#include "scenes/tutorial_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game_tutorial_view.h"
#include "app/tutorial_grid_view.h"
#include "app/tutorial_view.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "puzzle/sprite_grid_view.h"
#include "toolkit/ui_builder.h"

namespace {

// Both guides built on one canvas, as the title and a level screen build theirs.
class GuidePages : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Localization::Init("en_GB.UTF-8");
    {
      engine::ConstructionScope scope;
      engine::GameObject& canvas = ui::CreateCanvas(engine::CreateGameObject("Screens"), "Canvas", 0);
      title = &BuildTutorialScreen(canvas);
      level = &BuildGameTutorialScreen(canvas);
    }
    _engine.Tick(1.0f / 60);
  }
  static std::vector<TutorialGridView*> GridsOf(const TutorialView& view) {
    std::vector<TutorialGridView*> grids;
    view.gameObject().GetComponentsInChildren(grids, true);
    return grids;
  }

  engine::LogCapture log;
  engine::Engine _engine;
  TutorialView* title = nullptr;
  GameTutorialView* level = nullptr;
};

TEST_F(GuidePages, BuildWithTheGridViewWithoutAWarningAndStayOutOfTheViewRegistry) {
  for (const engine::LogLine& line : log.lines()) {
    EXPECT_TRUE(line.level == engine::LogLevel::Info) << line.text;
  }
  EXPECT_FALSE(log.Contains("Grid 5×5")) << "only the level's grid tells where its cells are";
  EXPECT_EQ(View::binder.Find<TutorialView>(), title);
  EXPECT_EQ(View::binder.Find<GameTutorialView>(), level);
  EXPECT_EQ(View::binder.Find<TutorialGridView>(), nullptr);
  EXPECT_EQ(View::binder.Find<SpriteGridView>(), nullptr);
  EXPECT_FALSE(GridsOf(*title).empty());
  EXPECT_EQ(GridsOf(*title).size(), GridsOf(*level).size());
}

TEST_F(GuidePages, EveryExampleGridLiesInsideItsPictureFrameOnWholePixels) {
  // Open, so every page is laid out; each page is shown in turn.
  title->SetVisible(true);
  _engine.Tick(1.0f / 60);
  ASSERT_TRUE(title->pages);
  for (int page = 0; page < title->pages->pageCount(); ++page) {
    title->pages->SetPage(page);
    _engine.Tick(1.0f / 60);
    for (TutorialGridView* grid : GridsOf(*title)) {
      if (!grid->gameObject().activeInHierarchy()) continue;
      const std::string where = "page " + std::to_string(page + 1);
      // The frame's inside holds the grid's rectangle, and the block stays in that rectangle.
      engine::Vec3 area[4];
      grid->transform().GetWorldCorners(area);
      engine::Vec3 inside[4];
      grid->transform().parent()->GetWorldCorners(inside);
      EXPECT_GE(area[0].x, inside[0].x) << where;
      EXPECT_LE(area[2].x, inside[2].x) << where;
      const float cell = grid->cellSize();
      const engine::Vec3 corner = grid->CellWorldCenter(0, 0) - engine::Vec3{cell / 2, cell / 2, 0};
      EXPECT_FLOAT_EQ(corner.x, std::round(corner.x)) << where;
      EXPECT_FLOAT_EQ(corner.y, std::round(corner.y)) << where;
      const engine::Rect block = grid->BlockRect();
      EXPECT_GE(corner.x + block.x, area[0].x) << where;
      EXPECT_GE(corner.y + block.y, area[0].y) << where;
      EXPECT_LE(corner.x + block.x + block.width, area[2].x) << where;
      EXPECT_LE(corner.y + block.y + block.height, area[2].y) << where;
      // Centred, to the pixel.
      EXPECT_NEAR(corner.x + block.x + block.width / 2, (area[0].x + area[2].x) / 2, 1) << where;
    }
  }
}

}  // namespace
