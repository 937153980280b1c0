/*
 * Wires the game's services together, steps them once a frame and takes them apart at the end.
 * Init builds the inputs, the vibrations and the save that the frame pass then uses; running
 * starts only with Run or RunWithoutState, and until then both update passes return at once.
 * Quitting and destruction both end in ShutDown.
 */
#include "game/game.h"

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "persistence/achievements.h"
#include "persistence/player_prefs_save.h"
#include "platform_input/mobile_inputs.h"
#include "presentation/effects.h"
#include "presentation/view.h"
#include "toolkit/fade_view.h"
#include "toolkit/game_inputs.h"

void Game::Start() { engine::Screen::SetVSync(true); }

void Game::DeclareInjections(Injector& in) { in.Inject(fadeTransition); }

void Game::BindDefaultInputs(Zarn::InputManager<InputAction>& manager) {
  using engine::KeyCode;
  using Zarn::PadKeyCode;
  manager.AddKey(InputAction::UI_OK, KeyCode::Return, PadKeyCode::A);
  manager.AddKey(InputAction::UI_CANCEL, KeyCode::Escape, PadKeyCode::B);
  manager.AddKey(InputAction::LEFT, KeyCode::LeftArrow, PadKeyCode::None);
  manager.AddKey(InputAction::RIGHT, KeyCode::RightArrow, PadKeyCode::None);
  manager.AddKey(InputAction::UP, KeyCode::UpArrow, PadKeyCode::None);
  manager.AddKey(InputAction::DOWN, KeyCode::DownArrow, PadKeyCode::None);
  manager.AddKey(InputAction::SELECT_NEXT_ENEMY, KeyCode::D, PadKeyCode::LB);
  manager.AddKey(InputAction::SELECT_PREVIOUS_ENEMY, KeyCode::S, PadKeyCode::RB);
  manager.AddKey(InputAction::PAUSE, KeyCode::Escape, PadKeyCode::Start);
  manager.AddKey(InputAction::INVENTORY, KeyCode::I, PadKeyCode::Y);
  manager.AddKey(InputAction::GRID_FILL, KeyCode::X, PadKeyCode::A);
  manager.AddKey(InputAction::GRID_CROSS, KeyCode::C, PadKeyCode::B);
  manager.AddKey(InputAction::TOGGLE_MUSIC, KeyCode::M);
  manager.AddKey(InputAction::NEXT_MUSIC, KeyCode::N);
}

void Game::Init() {
  // Fills fadeTransition, which is tested further down for the default transition, so injection
  // has to come first.
  View::binder.InjectAll(*this);
  auto manager = std::make_unique<Zarn::InputManager<InputAction>>();
  BindDefaultInputs(*manager);
  // The bindings go in before this move because BindDefaultInputs takes the concrete manager and
  // `inputs` holds the interface.
  inputs = std::move(manager);
  Zarn::GameInputs::Set(inputs.get());
  // The lambda captures this game, so ShutDown swaps it for an empty one.
  MobileInputs::SetControlSchemeSource([this] { return options.controls(); });
  vibrations = std::make_unique<VibrationManager_Dummy>();
  Save::Init();
  save = Save::Read();
  Achievements::Init();
  if (fadeTransition) states.defaultTransition = fadeTransition;
  states.sceneReady = [this](const std::string& sceneName) { return deferredScenes.Ready(sceneName); };
  models.RegisterUnique(questState);
  vibrations->Load();
}

void Game::AddState(std::unique_ptr<GameState> state, StateID id) {
  if (state == nullptr) return;
  // Add returns nothing, so the duplicate is detected here: returning early destroys the new state
  // and leaves the first one registered.
  if (states.GetState(id) != nullptr) {
    states.Add(state.get(), id);  // logs the refusal
    return;
  }
  states.Add(state.get(), id);
  // The machine keeps a raw pointer; this vector is what keeps the state alive behind it.
  _ownedStates.push_back(std::move(state));
}

void Game::RunWithoutState() {
  _isRunning = true;
  if (inputs) inputs->Init();
  options.ApplyAll();
}

void Game::Run(StateID first, const std::any& arg) {
  RunWithoutState();
  // An empty `arg` takes the plain Play, so the state's Setup is not called with nothing in it.
  if (arg.has_value()) {
    states.Play(first, arg);
  } else {
    states.Play(first);
  }
}

void Game::Update() {
  if (!_isRunning) return;
  // A 0.25 s hitch becomes 0.016666668 s, while 0.05 s passes unchanged.
  float dt = GuardFrameTime(engine::Time::unscaledDeltaTime());
  if (inputs) inputs->Update(dt);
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

void Game::ShutDown() {
  // A quit followed by destruction arrives here twice; the flag keeps the state's Exit from
  // running again.
  if (_shutDown) return;
  _shutDown = true;
  _isRunning = false;
  // Exit goes first, while the inputs and the quest model are still registered and achievements
  // can still be written.
  if (GameState* current = states.GetCurrentState()) current->Exit();
  Achievements::WriteIfUnsaved();
  // `models` is static, so the entry is removed only if it is still this game's own; the inputs
  // below get the same test.
  if (models.Find<QuestStateModel>() == &questState) models.UnregisterUnique(questState);
  PlayerPrefsSave::Init(nullptr, nullptr);
  if (Zarn::GameInputs::Get() == inputs.get()) Zarn::GameInputs::Set(nullptr);
  MobileInputs::SetControlSchemeSource({});
}

void Game::OnApplicationQuit() {
  ShutDown();
  SingletonBehaviour<Game>::OnApplicationQuit();
}

void Game::OnDestroy() { ShutDown(); }

void Game::OnApplicationPause(bool pause) {
  if (GameState* current = states.GetCurrentState()) current->OnApplicationPause(pause);
}
