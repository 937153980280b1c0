#include "level/game_state_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/game.h"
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

TEST_F(GameTest, AnOperatingSystemPauseOpensThePauseMenuOnlyDuringALevel) {
  engine::LogCapture log;  // the level's scene is not loaded here: a warning, nothing else
  level = std::make_unique<GameStateLevel>(&_game);
  _game.states.Add(&title, Game::StateID::TITLE);
  _game.states.Add(level.get(), Game::StateID::LEVEL);
  _game.Run();
  _engine.Tick(0.016f);
  ASSERT_EQ(_game.states.GetCurrentState(), &title);
  _engine.SendApplicationPause(true);
  EXPECT_FALSE(level->isPaused());

  _game.states.Play(Game::StateID::LEVEL,
                    GameStateLevelInputs(-1, "5x5_coin", false, BiomeID::Village, nullptr, false));
  for (int i = 0; i < 4 && _game.states.GetCurrentState() != level.get(); ++i) _engine.Tick(0.016f);
  ASSERT_EQ(_game.states.GetCurrentState(), level.get());
  _engine.SendApplicationPause(true);
  EXPECT_TRUE(level->isPaused());
  _engine.SendApplicationPause(false);
  EXPECT_TRUE(level->isPaused()) << "the player closes the pause menu himself";
  level->HidePauseMenu();
}

}  // namespace
