#pragma once
// Creates a copy of a template where its object is destroyed (debris, a puff of smoke): at the
// object's position, unrotated, under the object's parent. Nothing is spawned when the parent or
// the whole scene is going away.
#include "engine/component.h"
#include "engine/scene.h"

class SpawnOnDestroy : public engine::Component {
 public:
  engine::Template prefab;

 protected:
  void OnDestroy() override;
};
