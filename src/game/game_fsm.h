#pragma once
// The top-level state machine. A switch is spread over frames:
//   Play → old Exit, transition Show → (screen covered; the new state's scene there, see
//   sceneReady) → new Load → (new Loaded, one more check)
//   → old Unload → new current, Enter → transition Hide.
// The old state stays current, and keeps its updates, until the new one is entered. Playing the
// current state again reloads it (Unload, Load, Enter) with its Update suspended meanwhile.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "foundation/transition.h"
#include "game/game_state.h"
#include "game/transition_ref.h"

template <class TStateID>
class GameFSM {
 public:
  using LoadState = GameState::LoadState;

  GameFSM() = default;
  GameFSM(const GameFSM&) = delete;
  GameFSM& operator=(const GameFSM&) = delete;

  // Used when leaving a state; not owned. A fade on a scene object is given as its handle, so a
  // destroyed one means no transition rather than a dangling pointer.
  TransitionRef defaultTransition;
  // Asked, with the state's scene name, before a state is loaded: false holds the switch, asked
  // again every frame, while that scene is still on its way. The wait counts in the logged time.
  std::function<bool(const std::string& sceneName)> sceneReady;

  // Registers a state the caller keeps alive; a second state under the same id is refused.
  void Add(GameState* state, TStateID id) {
    if (_states.count(id) != 0) {
      engine::Log::Error("State with this ID already registered.");
      return;
    }
    _states[id] = state;
  }

  void Play(TStateID id) {
    GameState* next = GetState(id);
    if (next == nullptr) {
      engine::Log::Error("Cannot play state {0}: no state is registered with this ID.", IdText(id));
      return;
    }
    _nextState = next;
    _reloadingState = _nextState == _currentState;
    if (_currentState != nullptr) {
      _currentState->Exit();
      _currentTransition = defaultTransition;
      CurrentTransition().Show();
    } else {
      _currentTransition = TransitionRef();
    }
    CheckStateChange();
  }
  void Play(TStateID id, const std::any& arg1) {
    if (GameState* state = GetState(id)) state->Setup(arg1);
    Play(id);
  }
  void Play(TStateID id, const std::any& arg1, const std::any& arg2) {
    if (GameState* state = GetState(id)) state->Setup(arg1, arg2);
    Play(id);
  }

  void Update(float dt) {
    if (_currentState != nullptr && !(_reloadingState && _reloadPending)) _currentState->Update(dt);
  }

  void LateUpdate(float dt) {
    if (_currentState != nullptr) _currentState->LateUpdate(dt);
    CheckStateChange();
  }

  GameState* GetState(TStateID id) const {
    auto it = _states.find(id);
    return it == _states.end() ? nullptr : it->second;
  }
  GameState* GetCurrentState() const { return _currentState; }
  // The state being switched to, or nullptr when no switch is in progress.
  GameState* nextState() const { return _nextState; }
  // Runs from the start of loading the new state to its Enter.
  const engine::Stopwatch& loadingTimeWatch() const { return _loadingTimeWatch; }

 private:
  void CheckStateChange() {
    // Nothing is loaded or unloaded while the screen is still being covered.
    if (_nextState == nullptr || !CurrentTransition().FinishedShow()) return;

    if (_nextState == _currentState) {
      // Each step reads the load state afresh: a state that unloads and loads at once is
      // re-entered within this check.
      if (!_reloadPending && _nextState->GetLoadState() == LoadState::Loaded) {
        _nextState->Unload();
        _reloadPending = true;
      }
      if (_nextState->GetLoadState() == LoadState::NotLoaded) _nextState->Load();
      if (_reloadPending && _nextState->GetLoadState() == LoadState::Loaded) {
        _currentState = _nextState;
        _currentState->Enter();
        _nextState = nullptr;
        CurrentTransition().Hide();
        _reloadPending = false;
      }
      return;
    }

    if (_nextState->GetLoadState() == LoadState::NotLoaded) {
      if (sceneReady && !sceneReady(_nextState->sceneName())) {
        if (!_waitingForScene) {
          _waitingForScene = true;
          _loadingTimeWatch.Reset();
          _loadingTimeWatch.Start();
        }
        return;
      }
      _frameCountLoaded = 0;
      _nextState->Load();
      if (!_waitingForScene) {
        _loadingTimeWatch.Reset();
        _loadingTimeWatch.Start();
      }
      _waitingForScene = false;
    }
    if (_nextState->GetLoadState() != LoadState::Loaded) return;
    // A freshly loaded state gets one frame to settle before it is entered.
    if (_frameCountLoaded == 0) {
      _frameCountLoaded = 1;
      return;
    }
    if (_currentState != nullptr) _currentState->Unload();
    _currentState = _nextState;
    if (engine::EventSystem* eventSystem = engine::EventSystem::current()) eventSystem->SetSendNavigationEvents(true);
    _currentState->Enter();
    _nextState = nullptr;
    CurrentTransition().Hide();
    _loadingTimeWatch.Stop();
    engine::Log::Info("State change took {0} ms.", _loadingTimeWatch.ElapsedMilliseconds());
  }

  static auto IdText(TStateID id) {
    if constexpr (std::is_enum_v<TStateID>) {
      return static_cast<long long>(id);
    } else {
      return id;
    }
  }

  // The switch in progress uses this one; none (or one whose object is gone) means immediate.
  Zarn::ITransition& CurrentTransition() {
    Zarn::ITransition* transition = _currentTransition.get();
    return transition != nullptr ? *transition : _noTransition;
  }

  TransitionRef _currentTransition;
  Zarn::TransitionNone _noTransition;
  bool _reloadingState = false;
  bool _reloadPending = false;
  bool _waitingForScene = false;
  engine::Stopwatch _loadingTimeWatch;
  int _frameCountLoaded = 0;
  std::map<TStateID, GameState*> _states;
  GameState* _currentState = nullptr;
  GameState* _nextState = nullptr;
};
