/*
 * Keeps scene objects in a tree where a node is owned by one list: its parent's _children, or the
 * scene's _roots when it has no parent. Reordering and reparenting move the owning pointer between
 * list slots, so the object's address never changes, and the raw _parent and _scene pointers are
 * then set to match. Activity flows downwards: a node's own flag and its parent's cached state
 * give _activeInHierarchy, and World is told about the components when that changes. Destruction
 * is handed to World, either queued or immediate.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/redraw.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

using detail::World;

Transform& Component::transform() const { return _gameObject->transform(); }

// The flag is stored before World is called, so whatever runs in response already reads the new
// value. Setting the same value again does nothing.
void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (enabled) {
    World::Get().Activate(*this);
  } else {
    World::Get().Deactivate(*this);
  }
  Redraw::MarkDirty();
}

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _transform(*this), _scene(scene) {}

GameObject::~GameObject() = default;

int GameObject::siblingIndex() const {
  const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  int current = siblingIndex();
  // The list holds at least this object, so the upper bound is never below 0. With three siblings,
  // 7 becomes 2 and -4 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  // Ownership is taken out first, because erasing a slot that still held the pointer would delete
  // this object.
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(current)]);
  list.erase(list.begin() + current);
  // The index is the final position, counted without the object itself. Moving A to 2 in A, B, C
  // leaves B, C after the erase, and inserting at 2 gives B, C, A.
  list.insert(list.begin() + index, std::move(self));
  Redraw::MarkDirty();
}

void GameObject::SetAsLastSibling() {
  const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// The object must be in its owner's list, since the search result is used directly. _parent and
// _scene keep their old values, so the caller has to store the returned pointer and update them.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = _parent; o != nullptr; o = o->_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Such a move would make a loop of owners that no scene list holds. IsDescendantOf does not
  // count the object itself, hence the separate test.
  if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
    Log::Error("Cannot parent {0} under its own descendant {1}.", _name, parent->_name);
    return;
  }
  // World values are read while the old parent is still in place; after the move they would be
  // taken relative to the new one.
  Vec3 worldPosition = _transform.position();
  Vec3 worldScale = _transform.lossyScale();
  float worldRotation = _transform.rotation();

  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (parent != nullptr) {
    parent->_children.push_back(std::move(self));
    _parent = parent;
    SetSceneRecursive(parent->_scene);
  } else {
    _parent = nullptr;
    _scene->_roots.push_back(std::move(self));
  }
  if (worldPositionStays) {
    Vec3 parentScale = parent != nullptr ? parent->_transform.lossyScale() : Vec3(1, 1, 1);
    // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent scale cannot be
    // divided out, so the world value is used unchanged.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    _transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
    _transform.SetLocalRotation(worldRotation - (parent != nullptr ? parent->_transform.rotation() : 0.0f));
    _transform.SetPosition(worldPosition);
  }
  UpdateActiveInHierarchy();
  Redraw::MarkDirty();
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name), _scene));
  GameObject& ref = *child;
  ref._parent = this;
  // A new object is active itself, so its effective state equals the parent's. It has no
  // components yet, so World needs no call.
  ref._activeInHierarchy = _activeInHierarchy;
  _children.push_back(std::move(child));
  Redraw::MarkDirty();
  return ref;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  return nullptr;
}

// Empty parts are skipped, so "a//b" and "a/b/" both lead to the same object as "a/b", and an
// empty path returns this object. The first missing name sets current to null and ends the loop.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  size_t start = 0;
  while (current != nullptr && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (!part.empty()) current = current->FindChild(part);
    start = end + 1;
  }
  return const_cast<GameObject*>(current);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  UpdateActiveInHierarchy();
  Redraw::MarkDirty();
}

void GameObject::UpdateActiveInHierarchy() {
  if (_destroying) return;
  bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
  // Children depend on this node only through this flag, so when it is unchanged the subtree below
  // needs no visit.
  if (now == _activeInHierarchy) return;
  // Stored before the callbacks, so a nested SetActive compares against the new state and children
  // created meanwhile inherit it.
  _activeInHierarchy = now;
  World& world = World::Get();
  // Index loops: callbacks may add components or children while we walk.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (now) {
      world.Activate(*_components[i]);
    } else {
      world.Deactivate(*_components[i]);
    }
    if (_activeInHierarchy != now) return;  // a callback flipped us back; it has done the rest
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy();
}

// The back pointer, order and sequence number are filled in before World sees the component. The
// reference c stays valid after the move because only the owning pointer changes place.
void GameObject::Attach(std::unique_ptr<Component> component) {
  World& world = World::Get();
  Component& c = *component;
  c._gameObject = this;
  c._order = c.executionOrder();
  c._sequence = ++world.nextSequence;
  _components.push_back(std::move(component));
  world.Register(c);
  world.Activate(c);
  Redraw::MarkDirty();
}

void Destroy(GameObject* object) {
  if (object != nullptr) World::Get().QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (component != nullptr) World::Get().QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
  if (object != nullptr) World::Get().DestroyObjectNow(*object);
}

GameObject& CreateGameObject(std::string name) {
  return World::Get().EnsureActiveScene().CreateGameObject(std::move(name));
}

}  // namespace engine
