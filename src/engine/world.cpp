/*
 * Runs the component life cycle from registration through Awake, OnEnable, Start and the updates
 * to destruction. Register only appends to _added; MergeAdded moves those entries into the ordered
 * list that the update passes walk, and RunStarts makes live components eligible for updates.
 * Callbacks may re-enter this class, so the loops that run them go by index, and the queues hold
 * handles, which are checked for null before use.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/redraw.h"

namespace engine::detail {

World& World::Get() {
  static World world;
  return world;
}

void World::Register(Component& c) { _added.push_back(&c); }

void World::Unregister(Component& c) {
  auto added = std::find(_added.begin(), _added.end(), &c);
  // Slots are nulled instead of erased, so an update pass in progress neither skips nor repeats a
  // neighbor. MergeAdded skips nulls here itself, so this branch needs no compaction.
  if (added != _added.end()) {
    *added = nullptr;
    return;
  }
  // Null slots break the ordering a binary search needs; removals are rare next to frames.
  auto found = std::find(_components.begin(), _components.end(), &c);
  if (found != _components.end()) {
    *found = nullptr;
    _needsCompaction = true;
  }
}

void World::QueueStart(Component& c) {
  // _started stays set when a component is disabled, so enabling it again does not queue a second
  // Start.
  if (c._started || c._queuedStart) return;
  c._queuedStart = true;
  _startQueue.emplace_back(&c);
}

void World::Activate(Component& c) {
  GameObject& o = *c._gameObject;
  if (!o._activeInHierarchy || c._destroying) return;
  if (!c._awoken) {
    // While objects are under construction Awake is put off until FlushPendingAwakes.
    if (constructionDepth > 0) {
      _pendingAwake.emplace_back(&c);
      return;
    }
    // Set before the call, so activating the component again from inside Awake does not wake it
    // twice.
    c._awoken = true;
    c.Awake();
  }
  // Awake may have disabled, deactivated or destroyed the component, so the conditions are tested
  // again.
  if (c._enabled && !c._live && o._activeInHierarchy && !c._destroying) {
    c._live = true;
    c.OnEnable();
    QueueStart(c);
  }
}

void World::Deactivate(Component& c) {
  if (!c._live) return;
  // Cleared first, so a nested Deactivate from OnDisable returns at once.
  c._live = false;
  c.OnDisable();
}

void World::FlushPendingAwakes() {
  // Components woken here may create more objects; those wake at once (no scope is open).
  for (size_t i = 0; i < _pendingAwake.size(); ++i) {
    // A component queued twice is woken by its first entry and skipped at the second. One whose
    // object is inactive by now stays asleep until a later Activate.
    if (Component* c = _pendingAwake[i].get(); c != nullptr && !c->_awoken) Activate(*c);
  }
  _pendingAwake.clear();
}

void World::MergeAdded() {
  // Nulls have to go first, because the comparison below dereferences the slots it probes.
  if (_needsCompaction) {
    _components.erase(std::remove(_components.begin(), _components.end(), nullptr), _components.end());
    _needsCompaction = false;
  }
  for (Component* c : _added) {
    if (c == nullptr) continue;
    // Order decides first, then sequence: order 0, sequence 5 goes after order 0, sequence 3 and
    // before order 1, sequence 1.
    auto it = std::upper_bound(_components.begin(), _components.end(), c, [](const Component* a, const Component* b) {
      if (a->_order != b->_order) return a->_order < b->_order;
      return a->_sequence < b->_sequence;
    });
    _components.insert(it, c);
  }
  _added.clear();
}

void World::RunStarts() {
  for (size_t i = 0; i < _startQueue.size(); ++i) {
    Component* c = _startQueue[i].get();
    if (c == nullptr) continue;
    // Cleared even when the component is not live, so that enabling it later can queue it again.
    // Entries added by a Start run in this same pass.
    c->_queuedStart = false;
    if (c->_live && !c->_started) {
      c->_started = true;
      c->Start();
    }
  }
  _startQueue.clear();
}

void World::RunUpdates() {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    // The flags are read at each turn, so a component disabled by an earlier Update in this pass
    // is skipped.
    if (c != nullptr && c->_live && c->_started) c->Update();
  }
}

void World::RunLateUpdates() {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c != nullptr && c->_live && c->_started) c->LateUpdate();
  }
}

void World::QueueDestroy(GameObject& o) { _destroyObjects.emplace_back(&o); }
void World::QueueDestroy(Component& c) { _destroyComponents.emplace_back(&c); }

void World::RunDestroys() {
  // Destroy callbacks may queue more destroys; they are handled in the same pass.
  for (int round = 0; round < 16 && (!_destroyComponents.empty() || !_destroyObjects.empty()); ++round) {
    // A component queued by an object's OnDestroy waits for the next round. Whatever is left after
    // sixteen rounds stays queued for the next call.
    for (size_t i = 0; i < _destroyComponents.size(); ++i) {
      if (Component* c = _destroyComponents[i].get()) DestroyComponentNow(*c);
    }
    _destroyComponents.clear();
    for (size_t i = 0; i < _destroyObjects.size(); ++i) {
      if (GameObject* o = _destroyObjects[i].get()) DestroyObjectNow(*o);
    }
    _destroyObjects.clear();
  }
}

void World::DeactivateTree(GameObject& o) {
  // Set before the callbacks, so an OnDisable cannot bring a component of this object back through
  // Activate.
  o._activeInHierarchy = false;
  for (size_t i = 0; i < o._components.size(); ++i) Deactivate(*o._components[i]);
  for (size_t i = 0; i < o._children.size(); ++i) DeactivateTree(*o._children[i]);
}

void World::DestroyCallbacksTree(GameObject& o) {
  for (size_t i = 0; i < o._components.size(); ++i) {
    Component& c = *o._components[i];
    c._destroying = true;
    // A component that never woke gets no OnDestroy.
    if (c._awoken) c.OnDestroy();
  }
  for (size_t i = 0; i < o._children.size(); ++i) DestroyCallbacksTree(*o._children[i]);
}

void World::UnregisterTree(GameObject& o) {
  for (auto& c : o._components) Unregister(*c);
  for (auto& child : o._children) UnregisterTree(*child);
}

void World::DestroyObjectNow(GameObject& o) {
  if (o._destroying) return;  // already on its way out (re-entrant destroy from a callback)
  // The whole subtree is marked before any callback runs, so a callback that destroys a child of o
  // returns at the check above.
  std::vector<GameObject*> stack{&o};
  while (!stack.empty()) {
    GameObject* top = stack.back();
    stack.pop_back();
    top->_destroying = true;
    for (auto& child : top->_children) stack.push_back(child.get());
  }
  DeactivateTree(o);
  DestroyCallbacksTree(o);
  // _components and _added hold raw pointers, so the tree must leave them before it is freed
  // below.
  UnregisterTree(o);
  Redraw::MarkDirty();
  std::unique_ptr<GameObject> owned = o.DetachFromOwner();
  owned.reset();
}

void World::DestroyComponentNow(Component& c) {
  if (c._destroying) return;
  Deactivate(c);
  c._destroying = true;
  if (c._awoken) c.OnDestroy();
  Unregister(c);
  GameObject& o = *c._gameObject;
  auto it = std::find_if(o._components.begin(), o._components.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  // Erasing the owning pointer frees c, so nothing after this may use it.
  if (it != o._components.end()) o._components.erase(it);
  Redraw::MarkDirty();
}

Scene& World::NewScene(std::string name) {
  scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
  Scene& scene = *scenes.back();
  if (activeScene == nullptr) activeScene = &scene;
  return scene;
}

Scene& World::EnsureActiveScene() {
  if (activeScene == nullptr) NewScene("Default")._loaded = true;
  return *activeScene;
}

void World::RemoveScene(Scene& scene) {
  // The loop below ends only because destroying a root also takes it out of _roots.
  scene._unloading = true;
  while (!scene._roots.empty()) DestroyObjectNow(*scene._roots.back());
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
  // Done before the erase, which frees the scene. The earliest created scene that remains then
  // becomes active.
  if (activeScene == &scene) activeScene = nullptr;
  if (it != scenes.end()) scenes.erase(it);
  if (activeScene == nullptr && !scenes.empty()) activeScene = scenes.front().get();
}

void World::Reset() {
  while (!scenes.empty()) RemoveScene(*scenes.back());
  activeScene = nullptr;
  // Cleared after the scenes are gone, because their destroy callbacks still use these lists and
  // may queue more work.
  _components.clear();
  _added.clear();
  _needsCompaction = false;
  _startQueue.clear();
  _pendingAwake.clear();
  _destroyObjects.clear();
  _destroyComponents.clear();
  constructionDepth = 0;
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = 0;
  frameCount = 0;
}

}  // namespace engine::detail
