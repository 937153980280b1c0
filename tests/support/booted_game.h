#pragma once
// The real game booted in-process, without a window, in a fresh data folder: every scene built
// and the title playing (in English). Frames run as the App runs them: this frame's input, the
// UI events, then the engine's frame with the game root first.
#include <functional>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "game/game.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

class BootedGame {
 public:
  // `beforeBoot` runs in the fresh data folder before anything is loaded (to write a save).
  explicit BootedGame(const std::function<void()>& beforeBoot = {}) {
    engine::InputInjector::Reset();
    engine::Localization::Init("en_GB.UTF-8");
    if (beforeBoot) beforeBoot();
    RegisterGameScenes();
    engine::SceneManager::LoadScene("Boot");
    // The title shows before the map and level scenes are built; they follow a few frames later.
    for (int frame = 0; frame < 60 && !(InState(Game::StateID::TITLE) && game().deferredScenes.done()); ++frame) {
      Frame();
    }
  }
  ~BootedGame() { engine::InputInjector::Reset(); }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  Game& game() const { return *Game::Get(); }
  bool InState(Game::StateID id) const {
    Game* g = Game::Get();
    return g != nullptr && g->isRunning() && g->states.GetCurrentState() == g->states.GetState(id);
  }
  // The registered view of type T, or nullptr.
  template <class T>
  T* Find() const {
    return View::binder.Find<T>();
  }

  void Frame(const std::function<void()>& inject = {}) {
    engine::InputInjector::BeginFrame();
    if (inject) inject();
    engine::EventSystem::ProcessCurrent();
    _engine.Tick(1.0f / 60);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until `done` holds, at most `limit`; whether it did.
  bool FramesUntil(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Pressed in one frame, released in the next (as a script's "tap"), then a few frames of rest
  // as between a person's presses.
  void TapKey(engine::KeyCode key) {
    Frame([key] { engine::InputInjector::KeyDown(key); });
    Frame([key] { engine::InputInjector::KeyUp(key); });
    Frames(4);
  }
  void Tap(engine::Vec2 position) {
    Frame([position] { engine::InputInjector::TouchBegin(0, position); });
    Frame([position] { engine::InputInjector::TouchEnd(0, position); });
  }
  // Lets the title's input delay run out, so keys reach its menu.
  void WaitForTitleInput() { Frames(170); }

  engine::GameObject* Selected() const {
    engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr ? events->currentSelectedGameObject() : nullptr;
  }

 private:
  TempDataFolder _data;
  engine::Engine _engine;
};
