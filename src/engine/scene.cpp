/*
 * Creates, finds and unloads scenes, and builds objects from templates, with the shared state held
 * in World. LoadScene runs the builder registered under a name; the asynchronous forms queue their
 * work on the main thread queue and report through a shared AsyncOperation. Building happens
 * inside a ConstructionScope, which holds back pending awakes until the outermost scope closes.
 */
#include "engine/scene.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/redraw.h"
#include "engine/world.h"

namespace engine {

using detail::World;

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
  // The reference stays valid after the move and when `_roots` grows, because the vector holds
  // only the pointer and the object itself does not move.
  GameObject& ref = *object;
  _roots.push_back(std::move(object));
  Redraw::MarkDirty();
  return ref;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
  out.clear();
  for (const auto& root : _roots) out.push_back(root.get());
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : _roots) {
    if (root->name() == name) return root.get();
  }
  return nullptr;
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
  World::Get().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasBuilder(std::string_view name) {
  const auto& builders = World::Get().builders;
  return builders.find(name) != builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name) {
  World& world = World::Get();
  auto it = world.builders.find(name);
  if (it == world.builders.end()) {
    Log::Error("Scene \"{0}\" does not exist.", name);
    return nullptr;
  }
  Scene& scene = world.NewScene(std::string(name));
  {
    // The inner block closes the scope before the roots are hidden, so pending awakes are flushed
    // while the roots are still as the builder left them. If the caller has a scope of its own
    // open, the flush waits for that one instead.
    ConstructionScope scope;
    it->second(scene);
  }
  if (scene._hideRootsWhenBuilt) {
    for (auto& root : scene._roots) root->SetActive(false);
  }
  scene._loaded = true;
  return &scene;
}

// An unknown name is caught at once: nothing is queued and `onLoaded` is not called. Otherwise the
// job holds its own share of the operation, so the caller may drop the returned pointer.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadedCallback onLoaded) {
  auto op = std::make_shared<AsyncOperation>();
  if (!HasBuilder(name)) {
    Log::Error("Scene \"{0}\" does not exist.", name);
    return op;
  }
  MainThreadQueue::Post([name = std::move(name), onLoaded = std::move(onLoaded), op] {
    Scene* scene = LoadScene(name);
    op->progress = 1;
    // Marked done before the callback, so code in `onLoaded` already sees a finished operation.
    op->isDone = true;
    if (scene != nullptr && onLoaded) onLoaded(*scene);
  });
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string name, std::function<void()> onUnloaded) {
  auto op = std::make_shared<AsyncOperation>();
  MainThreadQueue::Post([name = std::move(name), onUnloaded = std::move(onUnloaded), op] {
    // The name is looked up when the job runs, so a scene loaded after the request but before the
    // job is found as well. `onUnloaded` is called even when there was nothing to unload.
    if (Scene* scene = GetSceneByName(name)) {
      World::Get().RemoveScene(*scene);
    } else {
      Log::Warning("Scene \"{0}\" is not loaded.", name);
    }
    op->progress = 1;
    op->isDone = true;
    if (onUnloaded) onUnloaded();
  });
  return op;
}

// If several loaded scenes share the name, the first in the world's list is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : World::Get().scenes) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }

// The index is not checked; it must be from 0 to sceneCount() - 1.
Scene* SceneManager::GetSceneAt(int index) { return World::Get().scenes[static_cast<size_t>(index)].get(); }

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene; }

void SceneManager::SetActiveScene(Scene* scene) { World::Get().activeScene = scene; }

namespace {
// A template without a build function only logs an error; the caller still returns the bare root
// object.
void Build(const Template& tpl, GameObject& root) {
  if (tpl.build) {
    tpl.build(root);
  } else {
    Log::Error("Template \"{0}\" has nothing to build.", tpl.name);
  }
}
}  // namespace

GameObject& Instantiate(const Template& tpl, GameObject* parent) {
  // Opened before the root is created, so the root and everything `build` adds are complete when
  // the scope closes on return.
  ConstructionScope scope;
  GameObject& root = parent != nullptr ? parent->CreateChild(tpl.name) : CreateGameObject(tpl.name);
  Build(tpl, root);
  return root;
}

GameObject& Instantiate(const Template& tpl, Scene& scene) {
  ConstructionScope scope;
  GameObject& root = scene.CreateGameObject(tpl.name);
  Build(tpl, root);
  return root;
}

ConstructionScope::ConstructionScope() { ++World::Get().constructionDepth; }

ConstructionScope::~ConstructionScope() {
  World& world = World::Get();
  // Scopes nest: a scene builder that calls Instantiate takes the depth from 1 to 2 and back to 1,
  // and only the drop to 0 at the end of the scene's own scope flushes.
  if (--world.constructionDepth == 0) world.FlushPendingAwakes();
}

}  // namespace engine
