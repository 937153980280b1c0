#include "game/game.h"

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "persistence/achievements.h"
#include "persistence/player_prefs_save.h"
#include "presentation/effects.h"
#include "presentation/view.h"
#include "toolkit/fade_view.h"

void Game::Start() { engine::Screen::SetVSync(true); }

void Game::DeclareInjections(Injector& in) { in.Inject(fadeTransition); }

void Game::Init() {
  View::binder.InjectAll(*this);
  vibrations = std::make_unique<VibrationManager_Dummy>();
  Save::Init();
  save = Save::Read();
  Achievements::Init();
  if (fadeTransition) states.defaultTransition = fadeTransition.get();
  // TODO(quests): the quest model joins Game::models.
  vibrations->Load();
}

void Game::AddState(std::unique_ptr<GameState> state, StateID id) {
  if (state == nullptr) return;
  if (states.GetState(id) != nullptr) {
    states.Add(state.get(), id);  // logs the refusal
    return;
  }
  states.Add(state.get(), id);
  _ownedStates.push_back(std::move(state));
}

void Game::Run(StateID first, const std::any& arg) {
  _isRunning = true;
  // TODO(input): the input manager is initialised here.
  options.ApplyAll();
  if (arg.has_value()) {
    states.Play(first, arg);
  } else {
    states.Play(first);
  }
}

void Game::RunWithoutState() {
  _isRunning = true;
  options.ApplyAll();
}

void Game::Update() {
  if (!_isRunning) return;
  float dt = GuardFrameTime(engine::Time::unscaledDeltaTime());
  if (vibrations) vibrations->Update(dt);
  states.Update(dt);
  Effects::Update(dt);
  tweener.Update(dt);
  taskRunner.Update(dt);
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
  if (GameState* current = states.GetCurrentState()) current->OnApplicationPause(pause);
}
