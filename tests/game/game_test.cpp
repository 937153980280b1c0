#include "game/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "presentation/effects.h"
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

// Writes down, in each pass it is updated in, how far the box has moved.
class BoxProbe : public ITask {
 public:
  BoxProbe(std::string name, std::vector<std::string>& log, engine::GameObject& box)
      : _name(std::move(name)), _log(log), _box(&box) {}
  void Run() override {}
  bool Update(float) override {
    _log.push_back(_name + " " + std::to_string(_box->transform().position().x));
    return false;
  }
  void Cleanup() override {}

 private:
  std::string _name;
  std::vector<std::string>& _log;
  engine::Handle<engine::GameObject> _box;
};

class ProbeState : public GameState {
 public:
  ProbeState(std::vector<std::string>& log) : GameState(nullptr, ""), _log(log) {}
  void Update(float) override { _log.push_back("state"); }

 private:
  std::vector<std::string>& _log;
};

TEST_F(GameTest, EachFrameRunsTheStateThenScreenEffectsThenTweensThenTasksOnTheGuardedStep) {
  std::vector<std::string> log;
  ProbeState state(log);
  _game.states.Add(&state, Game::StateID::TITLE);
  _game.Run();
  _engine.Tick(0.016f);
  engine::GameObject& box = engine::CreateGameObject("box");
  auto effectsProbe = std::make_shared<BoxProbe>("effects", log, box);
  Effects::runner().Run(effectsProbe);
  _game.taskRunner.Run(std::make_shared<BoxProbe>("tasks", log, box));
  _game.tweener.Position(&box, {4 * Game::ORDINARY_FRAME, 0, 0}, 4 * Game::ORDINARY_FRAME);
  log.clear();

  _engine.Tick(2.5f);  // a long frame counts as one ordinary frame for every pass
  Effects::runner().Kill(effectsProbe.get());
  engine::DestroyImmediate(&_game.gameObject());  // exits the state while it still exists
  EXPECT_EQ(log, (std::vector<std::string>{"state", "effects " + std::to_string(0.0f),
                                           "tasks " + std::to_string(Game::ORDINARY_FRAME)}));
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
