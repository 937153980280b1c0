#include "game/game_state.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "presentation/view.h"

namespace {

class PauseView : public View {};
class HintView : public View {};

// A state that injects its views when it loads, as the game's states do.
class BaseLevelState : public GameState {
 public:
  BaseLevelState() : GameState(nullptr, "") {}
  engine::Handle<PauseView> pause;
  void DeclareInjections(Injector& in) override { in.Inject(pause); }
  void Load() override { View::binder.InjectAll(*this); }
};

// A variant adding a view of its own: injecting from the base's Load must fill it too.
class TutorialLevelState : public BaseLevelState {
 public:
  engine::Handle<HintView> hint;
  void DeclareInjections(Injector& in) override {
    BaseLevelState::DeclareInjections(in);
    in.Inject(hint);
  }
};

TEST(GameState, InjectingFromABaseClassFillsTheFieldsASubclassDeclares) {
  engine::Engine engine;
  engine::LogCapture log;
  PauseView& pause = engine::CreateGameObject("pause").AddComponent<PauseView>();
  HintView& hint = engine::CreateGameObject("hint").AddComponent<HintView>();
  TutorialLevelState state;
  state.Load();
  EXPECT_EQ(state.pause.get(), &pause);
  EXPECT_EQ(state.hint.get(), &hint);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
