#pragma once
// A small UI world for input tests: an event system with the game's UI module, a canvas, and
// an input manager with the game's bindings that every layer finds through GameInputs. Frames
// run as in the game: platform events, UI events, then the update pass with the manager first
// (a probe runs `duringUpdate` right after it), then the late pass.
#include <functional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/game.h"
#include "platform_input/desktop_input_module.h"
#include "toolkit/game_inputs.h"
#include "toolkit/input_manager.h"

class UiInputWorld {
 public:
  UiInputWorld() {
    engine::InputInjector::Reset();
    Game::BindDefaultInputs(inputs);
    Zarn::GameInputs::Set(&inputs);
    engine::GameObject& es = engine::CreateGameObject("EventSystem");
    system = &es.AddComponent<engine::EventSystem>();
    es.AddComponent<DesktopInputModule>();
    es.AddComponent<Probe>().world = this;
    canvas = &engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  ~UiInputWorld() {
    Zarn::GameInputs::Set(nullptr);
    engine::InputInjector::Reset();
  }

  // A raycast-target rectangle centred on `center` (picture pixels, origin bottom-left).
  engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vec2 center,
                          engine::Vec2 size = {200, 100}) {
    engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<engine::Graphic>();
    o.transform().SetSizeDelta(size);
    o.transform().SetAnchoredPosition(center - engine::Vec2(960, 540));
    return o;
  }

  template <class F>
  void Frame(F&& inject, float dt = 1.0f / 60) {
    engine::InputInjector::BeginFrame();
    inject();
    engine::EventSystem::ProcessCurrent();
    _engine.Tick(dt);
  }
  void Frame(float dt = 1.0f / 60) {
    Frame([] {}, dt);
  }
  void TapKey(engine::KeyCode key) {
    Frame([&] { engine::InputInjector::KeyDown(key); });
    Frame([&] { engine::InputInjector::KeyUp(key); });
  }

  std::function<void()> duringUpdate;
  Zarn::InputManager<InputAction> inputs;
  engine::EventSystem* system = nullptr;
  engine::GameObject* canvas = nullptr;

 private:
  class Probe : public engine::Component {
   public:
    UiInputWorld* world = nullptr;

   protected:
    int executionOrder() const override { return -1000; }
    void Update() override {
      world->inputs.Update(1.0f / 60);
      if (world->duringUpdate) world->duringUpdate();
    }
  };

  engine::Engine _engine;
};
