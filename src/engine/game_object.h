#pragma once
// A node of a scene: a name, an active flag, a transform, components and children.
// Objects own their children and components; scenes own their root objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;
namespace detail {
class World;
}

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene* scene() const { return _scene; }

  // Hierarchy.
  GameObject* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  GameObject* child(int index) const { return _children[static_cast<size_t>(index)].get(); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays
  // the world position is kept; otherwise the local placement is.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject& CreateChild(std::string name);
  // First direct child with that name, or nullptr.
  GameObject* FindChild(std::string_view name) const;
  // Follows a "a/b/c" path of child names from this object, or nullptr.
  GameObject* Find(std::string_view path) const;
  bool IsDescendantOf(const GameObject& ancestor) const;

  // Activation.
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool isDestroying() const { return _destroying; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->_destroying) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->_destroying) out.push_back(t);
    }
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  int componentCount() const { return static_cast<int>(_components.size()); }
  Component* component(int index) const { return _components[static_cast<size_t>(index)].get(); }

 private:
  friend class Scene;
  friend class detail::World;
  friend class Transform;
  GameObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> DetachFromOwner();
  void UpdateActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  Transform _transform;
  Scene* _scene;
  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
};

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

// Deferred to the end of the frame: the object keeps working until then.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once: OnDisable and OnDestroy run now and the object is freed before this returns.
void DestroyImmediate(GameObject* object);

// A new root object in the active scene.
GameObject& CreateGameObject(std::string name);

}  // namespace engine
