#pragma once
// The state machine's default transition. A transition that is a scene component is held with its
// object's life token: once the object is destroyed the reference reads as none instead of
// dangling, and the machine switches without a transition.
#include <memory>

#include "engine/object.h"
#include "foundation/transition.h"

class TransitionRef {
 public:
  TransitionRef() = default;
  // A transition the caller keeps alive (not a scene object).
  TransitionRef(Zarn::ITransition* transition) : _transition(transition) {}  // NOLINT: reads as a pointer
  template <class T>
  TransitionRef(const engine::Handle<T>& transition)  // NOLINT: reads as the handle
      : _transition(transition.get()), _life(transition.token()), _onSceneObject(transition.get() != nullptr) {}

  Zarn::ITransition* get() const { return _onSceneObject && _life.expired() ? nullptr : _transition; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  Zarn::ITransition* _transition = nullptr;
  std::weak_ptr<engine::detail::LifeToken> _life;
  bool _onSceneObject = false;
};
