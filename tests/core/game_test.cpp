/*
 * Drives a Game component through whole engine ticks and checks which state is current, which time
 * step it gets and how it reacts to a pause from the operating system. Most tests register states,
 * call Run, tick the engine and then read what StepRecorder noted; the order matters, since a
 * state gets updates only after Run and after being entered. The last test uses no fixture and
 * checks the choice of the first state from build kind and config alone.
 */
#include "core/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "level/game_state_level.h"
#include "temp_data_folder.h"

namespace {

// Records the time steps the state machine hands to the current state.
class StepRecorder : public GameState {
 public:
  StepRecorder() : GameState(nullptr, "") {}
  std::vector<float> updates;
  std::vector<float> lateUpdates;
  void Update(float dt) override { updates.push_back(dt); }
  void LateUpdate(float dt) override { lateUpdates.push_back(dt); }
};

class GameTest : public ::testing::Test {
 protected:
  // States outlive the game object (the engine, destroyed first, exits the current state).
  TempDataFolder _data;
  StepRecorder title;
  std::unique_ptr<GameStateLevel> level;
  engine::Engine _engine;
  Game& _game = engine::CreateGameObject("Game").AddComponent<Game>();
};

// The limit sits above 0.099 and no higher than 0.1: 0.1 and 2.5 reach Update as ORDINARY_FRAME,
// 0.099 passes unchanged. Exact float comparison works because the steps are handed on, not
// computed.
TEST_F(GameTest, LongFramesCountAsOneOrdinaryFrameButTheLatePassGetsTheRawTime) {
  _game.states.Add(&title, Game::StateID::TITLE);
  _game.Run();
  _engine.Tick(0.016f);  // Start, and the title is entered in this frame's late pass
  // Drops whatever the starting tick recorded, so the first entry below belongs to the 0.1 frame.
  title.updates.clear();
  title.lateUpdates.clear();

  for (float dt : {0.1f, 0.099f, 2.5f}) _engine.Tick(dt);
  EXPECT_EQ(title.updates, (std::vector<float>{Game::ORDINARY_FRAME, 0.099f, Game::ORDINARY_FRAME}));
  EXPECT_EQ(title.lateUpdates, (std::vector<float>{0.1f, 0.099f, 2.5f}));
}

// Two ticks are needed: even after Run the first one only enters the state, so a single tick would
// leave updates empty either way.
TEST_F(GameTest, NothingRunsBeforeRun) {
  _game.states.Add(&title, Game::StateID::TITLE);
  _engine.Tick(0.016f);
  _engine.Tick(0.016f);
  EXPECT_TRUE(title.updates.empty());
  EXPECT_EQ(_game.states.GetCurrentState(), nullptr);
}

TEST_F(GameTest, InitReadsTheSaveAndRegistersTheFiveStatesOnce) {
  engine::LogCapture log;
  _game.Init();
  for (auto id : {Game::StateID::TITLE, Game::StateID::INTRO, Game::StateID::MAP, Game::StateID::LEVEL,
                  Game::StateID::ENDING}) {
    EXPECT_NE(_game.states.GetState(id), nullptr);
  }
  EXPECT_EQ(_game.states.GetState(Game::StateID::LEVEL), _game.levelState);
  EXPECT_EQ(_game.save.Gold(), Save::NEW_SAVE_GOLD);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "State with this ID already registered."), 0);
}

TEST_F(GameTest, AnOperatingSystemPauseOpensThePauseMenuOnlyDuringALevel) {
  engine::LogCapture log;  // the level's scene is not loaded here: a warning, nothing else
  level = std::make_unique<GameStateLevel>(&_game);
  _game.levelState = level.get();
  _game.states.Add(&title, Game::StateID::TITLE);
  _game.states.Add(level.get(), Game::StateID::LEVEL);
  _game.Run();
  _engine.Tick(0.016f);
  ASSERT_EQ(_game.states.GetCurrentState(), &title);
  _engine.SendApplicationPause(true);
  EXPECT_FALSE(level->isPaused());

  _game.states.Play(Game::StateID::LEVEL, GameStateLevelInputs(-1, "5x5_coin", false, BiomeID::Village, nullptr));
  // The switch may take several ticks. The bound of four turns a switch that never happens into a
  // failed assertion instead of a hang.
  for (int i = 0; i < 4 && _game.states.GetCurrentState() != level.get(); ++i) _engine.Tick(0.016f);
  ASSERT_EQ(_game.states.GetCurrentState(), level.get());
  _engine.SendApplicationPause(true);
  EXPECT_TRUE(level->isPaused());
  _engine.SendApplicationPause(false);
  EXPECT_TRUE(level->isPaused()) << "the player closes the pause menu himself";
  level->HidePauseMenu();
}

struct FirstStateCase {
  bool developmentBuild;
  const char* config;
  Game::StateID expected;
  const char* level;
  bool refused;
};

TEST(GameFirstState, TitleUnlessADevelopmentBuildNamesAPlainLevel) {
  // A level name ends at the next colon: "level:10x10_key:ignored" gives 10x10_key, whatever the
  // line before it holds. An empty name falls back to the title without an error, while a name
  // with a slash or backslash does so with one.
  const FirstStateCase cases[] = {
      {false, "level:5x5_coin", Game::StateID::TITLE, "", false},
      {true, "", Game::StateID::TITLE, "", false},
      {true, "level:", Game::StateID::TITLE, "", false},
      {true, "level:5x5_coin", Game::StateID::LEVEL, "5x5_coin", false},
      {true, "other:1\nlevel:10x10_key:ignored", Game::StateID::LEVEL, "10x10_key", false},
      {true, "level:../save", Game::StateID::TITLE, "", true},
      {true, "level:Levels/5x5_coin", Game::StateID::TITLE, "", true},
      {true, "level:a\\b", Game::StateID::TITLE, "", true},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    Config config;
    config.Parse(c.config);
    Game::FirstState first = Game::ChooseFirstState(c.developmentBuild, config);
    EXPECT_EQ(first.id, c.expected) << c.config;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) == 1, c.refused) << c.config;
    if (c.expected == Game::StateID::LEVEL) {
      // Stops before the optional is read, as dereferencing an empty one is undefined.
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

}  // namespace
