#pragma once
// The root of the running game: owns the state machine, the five states and the services that
// live for the whole run, and turns the engine's frame into one ordered update pass with a
// guarded time step. Boot calls Init once the global scene is loaded, registers the states (the
// application layer knows them; this layer does not), and calls Run once the first screen has
// what it needs; the scenes left for later are the game's deferred scenes.
#include <any>
#include <memory>
#include <vector>

#include "content/drop_rates.h"
#include "content/level_description_registry.h"
#include "content/quest_state_model.h"
#include "foundation/binder.h"
#include "foundation/property.h"
#include "foundation/singleton_behaviour.h"
#include "foundation/vibration_manager.h"
#include "game/deferred_scenes.h"
#include "game/game_fsm.h"
#include "persistence/options.h"
#include "persistence/save.h"
#include "presentation/audio/musics.h"
#include "presentation/task_runner.h"
#include "presentation/tween_system.h"
#include "toolkit/input_action.h"
#include "toolkit/input_history.h"
#include "toolkit/input_manager.h"

namespace Zarn {
class FadeView;
}

class Game : public Zarn::SingletonBehaviour<Game>, public Injectable {
 public:
  enum class StateID { TITLE = 0, INTRO = 1, MAP = 2, LEVEL = 3, ENDING = 4 };

  // A frame this long or longer counts as one ordinary 60 Hz frame (a hitch or a debugger stop
  // must not make timers jump).
  static constexpr float LONG_FRAME = 0.1f;
  static constexpr float ORDINARY_FRAME = 0.016666668f;
  static float GuardFrameTime(float dt) { return dt >= LONG_FRAME ? ORDINARY_FRAME : dt; }

  Save save;
  GameFSM<StateID> states;
  // Built with its bindings in Init; every state and view reads the player's actions here.
  std::unique_ptr<Zarn::IInputManager<InputAction>> inputs;
  InputHistory inputHistory{16};
  std::unique_ptr<IVibrationManager> vibrations;
  // Injected from View::binder in Init; a handle, because the fade lives in the global scene.
  engine::Handle<Zarn::FadeView> fadeTransition;
  // The loot tables; filled when the global scene is built.
  DropRates dropRates;
  // The music tracks; filled when the global scene is built.
  Musics musics;
  // Sequential tasks (timelines); advanced after the tweens every frame.
  TaskRunner taskRunner;
  // Advanced after the state machine and the screen effects every frame.
  SimpleTween::TweenSystem tweener;
  std::unique_ptr<LevelDescriptionRegistry> levelDescriptions;
  // Scenes start-up builds after the first screen is shown; the state machine waits for the one
  // a state needs (set up in Init).
  DeferredScenes deferredScenes;
  Options options;
  Property::PropertyBool isTouchControlFill{true};
  Property::PropertyBool isTargettingItem{false};
  Property::PropertyBool isMapGoldVisible{false};

  // Models read by several states and views.
  static inline Binder models;
  // The quest in progress, from the map's offer to the end of its outro (in `models`).
  QuestStateModel questState;

  void Init();
  // The default bindings, in the order they are walked (Escape serves UI_CANCEL before PAUSE).
  static void BindDefaultInputs(Zarn::InputManager<InputAction>& manager);
  // Takes ownership of a state and registers it under `id` (a second state under one id is
  // refused by the state machine and dropped).
  void AddState(std::unique_ptr<GameState> state, StateID id);
  // Applies the options and plays the first state; `arg`, when it holds a value, is handed to
  // the state's Setup.
  void Run(StateID first = StateID::TITLE, const std::any& arg = {});
  // Runs the services (input, options; effects, tweens and tasks every frame) without playing a
  // state: for developer scenes.
  void RunWithoutState();
  bool isRunning() const { return _isRunning; }

  void DeclareInjections(Injector& in) override;

 protected:
  // The game's update pass runs before every other component's.
  int executionOrder() const override { return -1000; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // The current state decides what a pause of the application means (a level pauses itself).
  void OnApplicationPause(bool pause) override;
  // Closing the game: the current state exits (and writes the save) while every scene still
  // stands; the engine delivers this before it destroys any scene.
  void OnApplicationQuit() override;
  // The same tear-down for a game destroyed without a quit. The current state stops listening
  // and the preference store lets go of the save, so nothing points at a game that is gone.
  void OnDestroy() override;

 private:
  void ShutDown();

  bool _isRunning = false;
  bool _shutDown = false;
  std::vector<std::unique_ptr<GameState>> _ownedStates;
};
