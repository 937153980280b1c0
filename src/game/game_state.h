#pragma once
// Base of the game's top-level states (title, intro, map, level, ending). The state machine
// calls Load, polls GetLoadState, then Enter; Exit comes first when leaving and Unload last.
//
// Overriding Load() or one Setup hides the other overloads in the subclass; add
// `using GameState::Load;` / `using GameState::Setup;` where they are still needed.
#include <any>
#include <string>
#include <vector>

#include "foundation/binder.h"

namespace engine {
class GameObject;
}
class Game;

class GameState : public Injectable {
 public:
  enum class LoadState { NotLoaded = 0, Loading = 1, Loaded = 2, Unloading = 3 };

  GameState(Game* game, std::string sceneName) : _game(game), _sceneName(std::move(sceneName)) {}
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  virtual void Load();
  virtual LoadState GetLoadState();
  virtual void Unload() {}
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  // The operating system paused (true) or resumed (false) the game while this state is current.
  virtual void OnApplicationPause(bool /*pause*/) {}
  // Parameters of the next Play, type-erased so each state can take its own record.
  virtual void Setup(const std::any& /*arg1*/) {}
  virtual void Setup(const std::any& /*arg1*/, const std::any& /*arg2*/) {}

  // The scene objects this state finds in View::binder; subclasses list theirs.
  void DeclareInjections(Injector& /*in*/) override {}

  // Remembers the scene this state shows (it does not load it).
  void Load(const std::string& sceneName);
  // Activates or deactivates every root object of the loaded scene named after this state.
  void ShowRootGameObjects(bool visible);

  const std::string& sceneName() const { return _sceneName; }

 protected:
  Game* _game;
  std::string _sceneName;
  std::vector<engine::GameObject*> _rootGameObjects;
};
