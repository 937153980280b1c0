#pragma once
// Puts the mesh renderer on the same object on a named sorting layer and order (meshes have no
// sorting settings of their own in scene data).
#include <string>
#include <string_view>

#include "engine/component.h"

class MeshRenderLayer : public engine::Component {
 public:
  std::string layerName = "Default";
  int orderInLayer = 0;

  // Edits apply at once.
  void Set(std::string_view layer, int order);
  // Nothing without a mesh renderer.
  void Apply();

 protected:
  void Start() override { Apply(); }
};
