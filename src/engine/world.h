#pragma once
// Internal bookkeeping of the object model: component lists, start queue, deferred destroys,
// scenes and time. Not for game code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace engine::detail {

class World {
 public:
  static World& Get();

  // Component lifecycle.
  void Register(Component& c);
  void Unregister(Component& c);
  void Activate(Component& c);    // may become live: Awake (once), then OnEnable when enabled
  void Deactivate(Component& c);  // OnDisable when live
  void FlushPendingAwakes();

  // Frame passes.
  void MergeAdded();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestroys();
  template <class F>
  void ForEachComponent(F&& f) {
    for (size_t i = 0; i < _components.size(); ++i) {
      if (_components[i] != nullptr) f(*_components[i]);
    }
    for (size_t i = 0; i < _added.size(); ++i) {
      if (_added[i] != nullptr) f(*_added[i]);
    }
  }

  void QueueDestroy(GameObject& o);
  void QueueDestroy(Component& c);
  void DestroyObjectNow(GameObject& o);
  void DestroyComponentNow(Component& c);

  // Scenes.
  Scene& NewScene(std::string name);
  void RemoveScene(Scene& scene);
  // The active scene, creating an empty "Default" scene when none is loaded.
  Scene& EnsureActiveScene();
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* activeScene = nullptr;
  std::map<std::string, SceneManager::Builder, std::less<>> builders;

  // Everything but the builders goes back to the initial state.
  void Reset();

  int constructionDepth = 0;
  long long nextSequence = 0;

  // Time.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  long long frameCount = 0;

 private:
  void QueueStart(Component& c);
  void DeactivateTree(GameObject& o);
  void DestroyCallbacksTree(GameObject& o);
  void UnregisterTree(GameObject& o);

  std::vector<Component*> _components;  // sorted by (order, sequence); null slots compacted per frame
  std::vector<Component*> _added;       // registered since the last merge
  bool _needsCompaction = false;
  std::vector<Handle<Component>> _startQueue;
  std::vector<Handle<Component>> _pendingAwake;
  std::vector<Handle<GameObject>> _destroyObjects;
  std::vector<Handle<Component>> _destroyComponents;
};

}  // namespace engine::detail
