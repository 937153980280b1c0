#pragma once
// A scene component with one class-wide instance per concrete type T (T derives from
// SingletonBehaviour<T>), reachable from anywhere through T::Get().
//
// The instance registers at creation (Awake), or when first enabled if a subclass's Awake does
// not call the base. A second object of the same type fails with an error; a subclass's Awake
// stops there:  void Awake() override { if (!Register()) return; ... }
// The instance is a handle, so Get() reads null once the object has been destroyed.
#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"

namespace Zarn {

template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  // The registered instance, or nullptr.
  static T* Get() { return _instance.get(); }

  // Fails with an error, keeping the first instance, when one is already registered.
  bool Register() {
    if (_instance) {
      engine::Log::Error("A singleton is already registered.");
      return false;
    }
    _instance = static_cast<T*>(this);
    return true;
  }

 protected:
  void Awake() override { Register(); }
  void OnEnable() override {
    if (!_instance) Register();
  }
  void OnApplicationQuit() override { _instance = nullptr; }

 private:
  static inline engine::Handle<T> _instance;
};

}  // namespace Zarn
