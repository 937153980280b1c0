#pragma once
// The root of the running game: owns the state machine, the five states and the services that
// live for the whole run, and turns the engine's frame into one ordered update pass with a
// guarded time step. Boot calls Init once the global scene is loaded and Run once everything is.
#include <memory>
#include <vector>

#include <optional>

#include "core/binder.h"
#include "core/config.h"
#include "core/game_fsm.h"
#include "core/singleton_behaviour.h"
#include "core/vibration_manager.h"
#include "level/game_state_level_inputs.h"
#include "level/level_description_registry.h"
#include "persistence/options.h"
#include "persistence/save.h"
#include "toolkit/property.h"

namespace Zarn {
class FadeView;
}
class GameStateLevel;

class Game : public Zarn::SingletonBehaviour<Game> {
 public:
  enum class StateID { TITLE = 0, INTRO = 1, MAP = 2, LEVEL = 3, ENDING = 4 };

  // A frame this long or longer counts as one ordinary 60 Hz frame (a hitch or a debugger stop
  // must not make timers jump).
  static constexpr float LONG_FRAME = 0.1f;
  static constexpr float ORDINARY_FRAME = 0.016666668f;
  static float GuardFrameTime(float dt) { return dt >= LONG_FRAME ? ORDINARY_FRAME : dt; }

  Save save;
  GameFSM<StateID> states;
  // The input manager and the record of the last inputs come with the input issue.
  std::unique_ptr<IVibrationManager> vibrations;
  Zarn::FadeView* fadeTransition = nullptr;  // injected from View::binder in Init
  // The loot tables and the music catalogue come with the items and music issues.
  GameStateLevel* levelState = nullptr;
  // The tween system and the task runner come with their issue; Update advances them after the
  // state machine.
  std::unique_ptr<LevelDescriptionRegistry> levelDescriptions;
  Options options;
  Property::PropertyBool isTouchControlFill{true};
  Property::PropertyBool isTargettingItem{false};
  Property::PropertyBool isMapGoldVisible{false};

  // Models read by several states and views.
  static inline Binder models;

  void Init();
  void Run();
  bool isRunning() const { return _isRunning; }

  void DeclareInjections(Injector& in) { in.Inject(fadeTransition); }

  // The first state to play: TITLE, or in a development build the level that the "config"
  // resource names under "level" (started directly, as from no waypoint, in the Desert).
  struct FirstState {
    StateID id = StateID::TITLE;
    std::optional<GameStateLevelInputs> level;
  };
  static FirstState ChooseFirstState(bool developmentBuild, const Config& config);

 protected:
  // The game's update pass runs before every other component's.
  int executionOrder() const override { return -1000; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool pause) override;
  // The current state stops listening and the preference store lets go of the save, so nothing
  // is left pointing at a game that is gone.
  void OnDestroy() override;

 private:
  void RegisterStates();

  bool _isRunning = false;
  std::vector<std::unique_ptr<GameState>> _ownedStates;
};
