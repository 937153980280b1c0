/*
 * Copies the stored template under a parent and resets the copy's place and rotation.
 */
#include "presentation/go_factory.h"

engine::GameObject* GOFactory::Create(engine::GameObject& parent) {
  if (!_prefab.valid()) {
    engine::Log::Error("The factory \"{0}\" has no template.", gameObject().name());
    return nullptr;
  }
  // The copy starts at the parent's origin, unrotated.
  engine::GameObject& copy = engine::Instantiate(_prefab, &parent);
  copy.transform().SetLocalPosition({0, 0, 0});
  // Offsets the parent's rotation: a parent at 30 gives the copy -30.
  copy.transform().SetLocalRotation(-parent.transform().rotation());
  return &copy;
}
