#pragma once
// Named scenes. A scene is built by a builder function registered under its name; loads are
// additive and asynchronous: the scene is built, and the callback runs, in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class Scene {
 public:
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  // True while its objects are being destroyed by an unload (or the engine shutting down), so
  // components do not build new objects into a scene that is going away.
  bool isUnloading() const { return _unloading; }

  GameObject& CreateGameObject(std::string name);
  int rootCount() const { return static_cast<int>(_roots.size()); }
  GameObject* root(int index) const { return _roots[static_cast<size_t>(index)].get(); }
  // Clears `out`, then fills it with the root objects in order.
  void GetRootGameObjects(std::vector<GameObject*>& out) const;
  // First root with that name, or nullptr.
  GameObject* FindRoot(std::string_view name) const;
  // Asked by a builder: once the whole scene has been built and woken, its roots are
  // deactivated, so the scene is loaded (its components registered) but not shown.
  void HideRootsWhenBuilt() { _hideRootsWhenBuilt = true; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class detail::World;
  explicit Scene(std::string name) : _name(std::move(name)) {}

  std::string _name;
  bool _loaded = false;
  bool _hideRootsWhenBuilt = false;
  bool _unloading = false;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedCallback = std::function<void(Scene&)>;

  // Builders are registered once, before the scenes are loaded.
  static void RegisterBuilder(std::string name, Builder builder);
  static bool HasBuilder(std::string_view name);

  // Builds the scene in a later frame and then calls `onLoaded`. An unknown name logs an error
  // and the operation never completes.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadedCallback onLoaded = {});
  // Builds the scene now (additively).
  static Scene* LoadScene(std::string_view name);
  // Destroys the scene's objects in a later frame, then calls `onUnloaded`.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string name, std::function<void()> onUnloaded = {});

  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // New root objects go to the active scene. The first scene loaded becomes active.
  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);

  // First component of type T in the loaded scenes, in scene and hierarchy order.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (int s = 0; s < sceneCount(); ++s) {
      Scene* scene = GetSceneAt(s);
      for (int r = 0; r < scene->rootCount(); ++r) {
        if (T* t = scene->root(r)->GetComponentInChildren<T>(includeInactive)) return t;
      }
    }
    return nullptr;
  }
};

// A template builds an object tree: Instantiate creates a root named after the template and
// lets `build` fill it. Awake and OnEnable of the whole tree run after the build.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  bool valid() const { return static_cast<bool>(build); }
};

// Under `parent` (kept at local origin), or as a root of the active scene when parent is null.
GameObject& Instantiate(const Template& tpl, GameObject* parent = nullptr);
// As a root of `scene`.
GameObject& Instantiate(const Template& tpl, Scene& scene);

// While at least one scope is open, Awake and OnEnable of new components are held back and
// delivered, in creation order, when the last scope closes. Scene and template builds use it so
// every object of a tree exists before any of them wakes.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
