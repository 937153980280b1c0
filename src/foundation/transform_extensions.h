#pragma once
// Operations on the direct children of an object.
#include <vector>

#include "engine/game_object.h"

namespace Zarn {

class TransformExtensions {
 public:
  // Appends the direct children, in order, active or not.
  static void GetChildren(const engine::GameObject& tr, std::vector<engine::GameObject*>& children);
  // Appends the T component of each direct child that carries one.
  template <class T>
  static void GetChildren(const engine::GameObject& tr, std::vector<T*>& children) {
    for (int i = 0; i < tr.childCount(); ++i) {
      if (T* component = tr.child(i)->GetComponent<T>()) children.push_back(component);
    }
  }
  // Destroys every direct child at once, from the last to the first.
  static void DestroyImmediateAllChild(engine::GameObject& tr);
};

}  // namespace Zarn
