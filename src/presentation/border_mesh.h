#pragma once
// A rectangular frame of fixed thickness around (or, as an inner border, inside) a width × height
// rectangle centred on the object, textured like a nine-slice picture: the grid's frame, which
// must take any size. Drawn by the MeshRenderer on the same object (added when missing). Nothing
// is built until GenerateMesh, which rebuilds the whole mesh from the fields without allocating.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/mesh.h"
#include "presentation/mesh_builder.h"

class BorderMesh : public engine::Component {
 public:
  engine::Vec2 uvOutMin{0, 0};
  engine::Vec2 uvOutMax{1, 1};
  engine::Vec2 uvInMin{0.25f, 0.25f};
  engine::Vec2 uvInMax{0.75f, 0.75f};
  bool isInnerBorder = false;
  // Local units; negative values count as 0.
  float width = 1;
  float height = 1;
  float thickness = 0.2f;

  void CreateMeshIfNone();
  void GenerateMesh();

  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }
  engine::MeshRenderer* meshRenderer() const { return _renderer.get(); }

 protected:
  void Awake() override { CreateMeshIfNone(); }

 private:
  engine::Handle<engine::MeshRenderer> _renderer;
  std::shared_ptr<engine::Mesh> _mesh;
  MeshBuilder _builder{16};
};
