#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks:
//   Awake        once, the first time the object is active in the hierarchy
//   OnEnable     each time the component becomes enabled on an active object
//   Start        once, at the start of the first frame in which it is enabled
//   Update       every frame while enabled (in execution order, then creation order)
//   LateUpdate   every frame, after all updates
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when destroyed (only if Awake ran)
//   OnApplicationPause / OnApplicationQuit
#include "engine/object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
namespace detail {
class World;
}

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy, with OnEnable delivered.
  bool isActiveAndEnabled() const { return _live; }
  bool isDestroying() const { return _destroying; }

  template <class T>
  T* GetComponent() const;

  // Components with a lower order run first in every frame pass; read once, when added.
  virtual int executionOrder() const { return 0; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class detail::World;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;         // OnEnable delivered, OnDisable not yet
  bool _queuedStart = false;  // waiting in the start queue
  bool _destroying = false;
  int _order = 0;
  long long _sequence = 0;  // creation order, for stable sorting
};

}  // namespace engine
