#pragma once
// Creates objects from a template: under a parent, at its position and unrotated, or as a new
// root whose component of a given type is wanted.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

class GOFactory : public engine::Component {
 public:
  void SetPrefab(engine::Template prefab) { _prefab = std::move(prefab); }
  const engine::Template& prefab() const { return _prefab; }

  // Null (with an error line) without a template.
  engine::GameObject* Create(engine::GameObject& parent);
  // A new root of the active scene; its component of type T, or null with an error line (the
  // copy is then destroyed) when the template has none.
  template <class T>
  T* Create() {
    if (!_prefab.valid()) {
      engine::Log::Error("The factory \"{0}\" has no template.", gameObject().name());
      return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(_prefab);
    if (T* component = copy.GetComponent<T>()) return component;
    engine::Log::Error("The template \"{0}\" of the factory \"{1}\" lacks the component it must make.", _prefab.name,
                       gameObject().name());
    engine::Destroy(&copy);
    return nullptr;
  }

 private:
  engine::Template _prefab;
};
