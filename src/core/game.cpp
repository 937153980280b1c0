/*
 * Starts the game, picks its first state and passes each frame on to the state machine. Init has
 * to come first: it fills the injected fields, reads the save and registers the states that Run
 * then plays from. Until Run sets `_isRunning`, Update and LateUpdate do nothing. A development
 * build may start directly in a level named by the config; otherwise play starts at the title.
 */
#include "core/game.h"

#include "core/config.h"
#include "core/constants.h"
#include "core/game_state_ending.h"
#include "core/game_state_intro.h"
#include "core/game_state_title.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "level/game_state_level.h"
#include "map/game_state_map.h"
#include "persistence/achievements.h"
#include "persistence/player_prefs_save.h"
#include "presentation/view.h"
#include "toolkit/fade_view.h"

namespace {

// The level name becomes part of a resource path: a name that could climb out of the levels
// folder is refused.
bool IsPlainLevelName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

void Game::Start() { engine::Screen::SetVSync(true); }

void Game::Init() {
  // Sets `fadeTransition`, which is tested further down, so the injection has to come before that
  // test.
  View::binder.InjectAll(*this);
  vibrations = std::make_unique<VibrationManager_Dummy>();
  Save::Init();
  save = Save::Read();
  Achievements::Init();
  if (fadeTransition != nullptr) states.defaultTransition = fadeTransition;
  RegisterStates();
  // The quest model joins Game::models with the quests issue.
  vibrations->Load();
}

void Game::RegisterStates() {
  auto level = std::make_unique<GameStateLevel>(this);
  // The raw pointer is taken before `level` is moved into `add`; afterwards the unique_ptr is
  // empty.
  levelState = level.get();
  auto add = [this](std::unique_ptr<GameState> state, StateID id) {
    // The state machine is handed a plain pointer while `_ownedStates` keeps the object alive.
    // Growing the vector moves only the unique_ptrs, so the registered pointers stay valid.
    states.Add(state.get(), id);
    _ownedStates.push_back(std::move(state));
  };
  add(std::make_unique<GameStateTitle>(this), StateID::TITLE);
  add(std::make_unique<GameStateIntro>(this), StateID::INTRO);
  add(std::make_unique<GameStateMap>(this), StateID::MAP);
  add(std::move(level), StateID::LEVEL);
  add(std::make_unique<GameStateEnding>(this), StateID::ENDING);
}

void Game::Run() {
  _isRunning = true;
  // The input manager is initialised here once it exists.
  options.ApplyAll();
  Config config;
  if (Constants::IsDevelopmentBuild()) config.Load();
  FirstState first = ChooseFirstState(Constants::IsDevelopmentBuild(), config);
  if (first.level) {
    states.Play(first.id, *first.level);
  } else {
    states.Play(first.id);
  }
}

Game::FirstState Game::ChooseFirstState(bool developmentBuild, const Config& config) {
  FirstState first;
  if (!developmentBuild) return first;
  // A missing key and an empty value both read as "" and lead to the title.
  std::string level = config.GetString("level", "");
  if (level.empty()) return first;
  if (!IsPlainLevelName(level)) {
    engine::Log::Error("Refused the level \"{0}\" of the config: a level name cannot hold a path.", level);
    return first;
  }
  first.id = StateID::LEVEL;
  first.level = GameStateLevelInputs(-1, level, false, BiomeID::Desert, nullptr);
  return first;
}

void Game::Update() {
  if (!_isRunning) return;
  // A 0.25 s hitch reaches the vibrations and states as about 0.0167 s; a 0.05 s frame passes
  // unchanged.
  float dt = GuardFrameTime(engine::Time::unscaledDeltaTime());
  if (vibrations) vibrations->Update(dt);
  states.Update(dt);
  // Screen effects, tweens and tasks advance here, in that order, once they exist.
  Achievements::Update();
}

void Game::LateUpdate() {
  if (!_isRunning) return;
  states.LateUpdate(engine::Time::unscaledDeltaTime());
}

void Game::OnDestroy() {
  if (GameState* current = states.GetCurrentState()) current->Exit();
  PlayerPrefsSave::Init(nullptr, nullptr);
}

void Game::OnApplicationPause(bool pause) {
  // `levelState` exists from Init on, whichever state is playing, hence the comparison with the
  // current one.
  if (pause && levelState != nullptr && states.GetCurrentState() == levelState) levelState->ShowPauseMenu();
}
