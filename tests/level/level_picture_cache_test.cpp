// The software renderer's picture cache over a real level (sky, ground, grid, clues, monsters,
// bars, effects, the pause menu and the inventory): every frame must be the picture a full draw
// makes, and most frames must start from the cache.
#include <gtest/gtest.h>

#include <functional>

#include "booted_game.h"
#include "engine/image.h"
#include "engine/render/renderer.h"
#include "game/game.h"
#include "level/game_state_level.h"

namespace {

class LevelPictureCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cached.ok());
    ASSERT_TRUE(full.ok());
    full.renderer().SetPictureCache(false);
    level = static_cast<GameStateLevel*>(game.game().states.GetState(Game::StateID::LEVEL));
    ASSERT_NE(level, nullptr);
    game.game().states.Play(Game::StateID::LEVEL,
                            GameStateLevelInputs(3, "5x5_h_for_hero", false, BiomeID::Village, nullptr, false));
    ASSERT_TRUE(game.FramesUntil([&] { return game.InState(Game::StateID::LEVEL); }));
  }

  // A frame drawn both ways; false when the pictures differ.
  bool Frame() {
    game.Frame();
    Image a, b;
    const bool drawn = cached.Render(true) && cached.ReadPicture(a) && full.Render(true) && full.ReadPicture(b);
    ++frames;
    fromCache += cached.stats().cachedItems > 0 ? 1 : 0;
    return drawn && a.rgba() == b.rgba();
  }

  using Image = engine::Image;
  BootedGame game;
  engine::OffscreenRenderer cached, full;
  GameStateLevel* level = nullptr;
  int frames = 0, fromCache = 0;
};

TEST_F(LevelPictureCache, EveryFrameOfALevelIsTheFullDrawsPicture) {
  struct Phase {
    const char* name;
    int frames;
    std::function<void()> before;
  };
  const Phase phases[] = {
      {"the level starts and idles", 100, [] {}},
      {"cells are filled", 30,
       [&] {
         level->SelectCell({0, 0}, SelectorInteraction::OK, true);
       }},
      {"another cell", 30,
       [&] {
         level->SelectCell({4, 4}, SelectorInteraction::OK, true);
       }},
      {"the pause menu", 30, [&] { level->ShowPauseMenu(); }},
      {"back to the level", 30, [&] { level->HidePauseMenu(); }},
      {"the inventory", 30, [&] { level->ShowInventory(); }},
      {"closed again", 30, [&] { level->HideInventory(); }},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.before();
    for (int i = 0; i < phase.frames; ++i) ASSERT_TRUE(Frame()) << "frame " << i;
  }
  EXPECT_GT(fromCache, frames / 2) << fromCache << " of " << frames << " frames started from the cache";
}

}  // namespace
