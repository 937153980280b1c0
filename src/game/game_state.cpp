/*
 * Gives states their default behaviour, for those that load nothing themselves, and switches a
 * loaded scene's root objects on or off by scene name.
 */
#include "game/game_state.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

void GameState::Load() {
  if (!_sceneName.empty()) Load(_sceneName);
}

// Reporting Loaded from the start means the state machine never calls Load on a state that keeps
// this default.
GameState::LoadState GameState::GetLoadState() { return LoadState::Loaded; }

void GameState::Load(const std::string& sceneName) { _sceneName = sceneName; }

void GameState::ShowRootGameObjects(bool visible) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(_sceneName);
  if (scene == nullptr || !scene->isLoaded()) {
    engine::Log::Warning("Scene \"{0}\" is not loaded: its objects cannot be shown or hidden.", _sceneName);
    return;
  }
  scene->GetRootGameObjects(_rootGameObjects);
  for (engine::GameObject* root : _rootGameObjects) root->SetActive(visible);
  // Only a buffer: do not keep pointers to objects the scene may free later.
  _rootGameObjects.clear();
}
