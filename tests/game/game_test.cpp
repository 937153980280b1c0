#include "game/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "temp_data_folder.h"
#include "toolkit/game_inputs.h"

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
  engine::Engine _engine;
  Game& _game = engine::CreateGameObject("Game").AddComponent<Game>();
};

TEST_F(GameTest, LongFramesCountAsOneOrdinaryFrameButTheLatePassGetsTheRawTime) {
  _game.states.Add(&title, Game::StateID::TITLE);
  _game.Run();
  _engine.Tick(0.016f);  // Start, and the title is entered in this frame's late pass
  title.updates.clear();
  title.lateUpdates.clear();

  for (float dt : {0.1f, 0.099f, 2.5f}) _engine.Tick(dt);
  EXPECT_EQ(title.updates, (std::vector<float>{Game::ORDINARY_FRAME, 0.099f, Game::ORDINARY_FRAME}));
  EXPECT_EQ(title.lateUpdates, (std::vector<float>{0.1f, 0.099f, 2.5f}));
}

TEST_F(GameTest, NothingRunsBeforeRun) {
  _game.states.Add(&title, Game::StateID::TITLE);
  _engine.Tick(0.016f);
  _engine.Tick(0.016f);
  EXPECT_TRUE(title.updates.empty());
  EXPECT_EQ(_game.states.GetCurrentState(), nullptr);
}

// Sees what the input manager says while the state machine runs.
class InputProbe : public GameState {
 public:
  explicit InputProbe(Game* game) : GameState(game, "") {}
  std::vector<long long> frames;
  std::vector<bool> pauses;
  void Update(float) override {
    frames.push_back(_game->inputs->GetFrame());
    pauses.push_back(_game->inputs->GetActionStart(InputAction::PAUSE));
  }
};

TEST_F(GameTest, TheInputManagerIsBuiltByInitAndUpdatedBeforeTheStates) {
  engine::InputInjector::Reset();
  {
    engine::LogCapture log;  // no fade view in this scene-less test
    _game.Init();
  }
  ASSERT_NE(_game.inputs, nullptr);
  EXPECT_EQ(Zarn::GameInputs::Get(), _game.inputs.get());
  InputProbe probe(&_game);
  _game.states.Add(&probe, Game::StateID::TITLE);
  _game.Run();
  _engine.Tick(0.016f);  // the title is entered in this frame's late pass
  engine::InputInjector::BeginFrame();
  engine::InputInjector::KeyDown(engine::KeyCode::Escape);
  _engine.Tick(0.016f);
  engine::InputInjector::BeginFrame();
  _engine.Tick(0.016f);
  EXPECT_EQ(probe.frames, (std::vector<long long>{2, 3}));
  EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
  engine::DestroyImmediate(&_game.gameObject());
  EXPECT_EQ(Zarn::GameInputs::Get(), nullptr) << "nothing points at a manager that is gone";
  engine::InputInjector::Reset();
}

}  // namespace
