/*
 * Searches recursively, testing an object's own components before its children. An inactive object
 * ends the search of its whole branch, and a Dummy being destroyed is passed over.
 */
#include "presentation/dummy.h"

Dummy* Dummy::FindInChildren(const engine::GameObject& root, DummyID id) {
  if (!root.activeInHierarchy()) return nullptr;
  for (int i = 0; i < root.componentCount(); ++i) {
    auto* dummy = dynamic_cast<Dummy*>(root.component(i));
    if (dummy != nullptr && !dummy->isDestroying() && dummy->ID == id) return dummy;
  }
  for (int i = 0; i < root.childCount(); ++i) {
    if (Dummy* found = FindInChildren(*root.child(i), id)) return found;
  }
  return nullptr;
}
