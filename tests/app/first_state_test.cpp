/*
 * Checks how the game chooses where it starts. The first test registers the states on a bare Game,
 * with a temporary data folder so that a new save is read. The others push rows of config text
 * through Config::Parse into FirstState::Choose and compare the state, level or scene that comes
 * back. Each row opens its own LogCapture, so an error counted there belongs to that row alone.
 */
#include "app/first_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_states.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/game.h"
#include "temp_data_folder.h"

namespace {

TEST(GameStates, InitReadsTheSaveAndRegistersTheFiveStatesOnce) {
  TempDataFolder data;
  engine::Engine engine;
  Game& game = engine::CreateGameObject("Game").AddComponent<Game>();
  engine::LogCapture log;
  GameStates::InitGame(game);
  for (auto id :
       {Game::StateID::TITLE, Game::StateID::INTRO, Game::StateID::MAP, Game::StateID::LEVEL, Game::StateID::ENDING}) {
    EXPECT_NE(game.states.GetState(id), nullptr);
  }
  EXPECT_EQ(game.save.Gold(), Save::NEW_SAVE_GOLD);
  // Registering an id twice is reported through this message, so a count of zero shows that no
  // state was added a second time.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "State with this ID already registered."), 0);
}

// One row: the inputs, then the outcome. `level` is compared just for rows that expect LEVEL, and
// `refused` means that the choice logs exactly one error.
struct FirstStateCase {
  bool developmentBuild;
  const char* config;
  Game::StateID expected;
  const char* level;
  bool refused;
};

TEST(GameFirstState, TitleUnlessADevelopmentBuildNamesAPlainLevel) {
  // The value ends at the next colon and the key may stand on a later line:
  // "other:1\nlevel:10x10_key:ignored" gives 10x10_key. An empty value counts as no request, so it
  // falls back to the title without an error, while a path or an unknown level falls back with
  // one.
  const FirstStateCase cases[] = {
      {false, "level:5x5_coin", Game::StateID::TITLE, "", false},
      {true, "", Game::StateID::TITLE, "", false},
      {true, "level:", Game::StateID::TITLE, "", false},
      {true, "level:5x5_coin", Game::StateID::LEVEL, "5x5_coin", false},
      {true, "other:1\nlevel:10x10_key:ignored", Game::StateID::LEVEL, "10x10_key", false},
      {true, "level:../save", Game::StateID::TITLE, "", true},
      {true, "level:Levels/5x5_coin", Game::StateID::TITLE, "", true},
      {true, "level:a\\b", Game::StateID::TITLE, "", true},
      {true, "level:5x5_no_such_level", Game::StateID::TITLE, "", true},
      {true, "state:ending", Game::StateID::ENDING, "", false},
      {true, "state:intro", Game::StateID::INTRO, "", false},
      {false, "state:ending", Game::StateID::TITLE, "", false},
      {true, "state:map", Game::StateID::TITLE, "", true},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    Config config;
    config.Parse(c.config);
    FirstState first = FirstState::Choose(c.developmentBuild, config);
    EXPECT_EQ(first.id, c.expected) << c.config;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) == 1, c.refused) << c.config;
    if (c.expected == Game::StateID::LEVEL) {
      // Must be an ASSERT: the lines below dereference the optional.
      ASSERT_TRUE(first.level.has_value());
      EXPECT_EQ(first.level->levelName, c.level);
      EXPECT_EQ(first.level->levelIndex, -1);
      EXPECT_EQ(first.level->biome, BiomeID::Desert);
      EXPECT_FALSE(first.level->isLastLevel);
      EXPECT_FALSE(first.level->IsQuest());
    } else {
      EXPECT_FALSE(first.level.has_value());
    }
  }
}

TEST(GameFirstState, ADevelopmentBuildMayNameATestSceneAndNothingElse) {
  struct Case {
    bool developmentBuild;
    const char* config;
    const char* scene;
    bool refused;
  };
  const Case cases[] = {
      {true, "scene:motion_test", "motion_test", false},
      {true, "scene:motion_test\nlevel:5x5_coin", "motion_test", false},
      {false, "scene:motion_test", "", false},
      {true, "scene:GLOBAL", "", true},
      {true, "scene:", "", false},
  };
  // The second row names both a scene and a level; the scene is still chosen and nothing is
  // logged.
  for (const Case& c : cases) {
    engine::LogCapture log;
    Config config;
    config.Parse(c.config);
    FirstState first = FirstState::Choose(c.developmentBuild, config);
    EXPECT_EQ(first.scene, c.scene) << c.config;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) == 1, c.refused) << c.config;
  }
}

}  // namespace
