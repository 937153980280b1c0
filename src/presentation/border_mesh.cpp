/*
 * Computes the four corners of the frame from the fields, lets the builder lay out the border and
 * writes it into a mesh shared with the renderer. GenerateMesh secures that mesh first, so it can
 * be called before Awake.
 */
#include "presentation/border_mesh.h"

#include <algorithm>

#include "engine/game_object.h"

void BorderMesh::CreateMeshIfNone() {
  engine::MeshRenderer* renderer = _renderer.get();
  // The mesh is reused only while the remembered renderer still draws it; otherwise a fresh one is
  // attached.
  if (_mesh != nullptr && renderer != nullptr && renderer->mesh() == _mesh) return;
  renderer = GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
  _renderer = renderer;
  _mesh = std::make_shared<engine::Mesh>();
  renderer->SetMesh(_mesh);
}

void BorderMesh::GenerateMesh() {
  CreateMeshIfNone();
  _builder.Reset();
  const float w2 = std::max(0.0f, width) / 2;
  const float h2 = std::max(0.0f, height) / 2;
  const float t = std::max(0.0f, thickness);
  // With width 4 and thickness 0.5, an inner border moves the corners from 2 to 1.5.
  const float inset = isInnerBorder ? t : 0;
  const engine::Vec3 topLeft{-w2 + inset, h2 - inset, 0};
  const engine::Vec3 topRight{w2 - inset, h2 - inset, 0};
  const engine::Vec3 botRight{w2 - inset, -h2 + inset, 0};
  const engine::Vec3 botLeft{-w2 + inset, -h2 + inset, 0};
  _builder.Border(topLeft, topRight, botRight, botLeft, {t, t}, {uvInMin, uvInMax}, {uvOutMin, uvOutMax});
  _builder.WriteToMesh(*_mesh);
}
