/*
 * Instantiates the template while the object is being destroyed, placing the copy under the
 * parent, else in the scene, else in neither.
 */
#include "presentation/spawn_on_destroy.h"

#include "engine/game_object.h"

void SpawnOnDestroy::OnDestroy() {
  if (!prefab.valid()) return;
  engine::GameObject& object = gameObject();
  engine::GameObject* parent = object.parent();
  engine::Scene* scene = object.scene();
  if ((scene != nullptr && scene->isUnloading()) || (parent != nullptr && parent->isDestroying())) return;
  const engine::Vec3 position = object.transform().position();
  engine::GameObject& copy = parent != nullptr  ? engine::Instantiate(prefab, parent)
                             : scene != nullptr ? engine::Instantiate(prefab, *scene)
                                                : engine::Instantiate(prefab);
  // The local rotation cancels the parent's: under a parent turned by 30 the copy gets -30, which
  // adds up to 0.
  copy.transform().SetLocalRotation(parent != nullptr ? -parent->transform().rotation() : 0);
  copy.transform().SetPosition(position);
}
