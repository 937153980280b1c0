#pragma once
// Motion test scene: a frame mesh and an inner border rebuilt every frame at a breathing width,
// as the grid view resizes its frame.
#include "engine/component.h"
#include "engine/object.h"
#include "presentation/border_mesh.h"

class BorderShowcase : public engine::Component {
 public:
  engine::Handle<BorderMesh> outer;
  engine::Handle<BorderMesh> inner;
  float baseWidth = 3.2f;
  float swing = 1.0f;
  float height = 2.2f;

 protected:
  void Update() override;

 private:
  float _time = 0;
};
