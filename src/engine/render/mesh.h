#pragma once
// Triangle meshes built in code (frames, borders) and the component that draws one in world
// space. Mesh uvs are relative to the renderer's sprite rectangle.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/world_renderer.h"

namespace engine {

class Mesh {
 public:
  // Setters copy into the existing storage, so rebuilding a mesh of the same size allocates nothing.
  void Clear();
  void SetVertices(std::span<const Vec3> vertices);
  void SetUVs(std::span<const Vec2> uvs);
  void SetNormals(std::span<const Vec3> normals);
  void SetColors(std::span<const Color> colors);
  // Three vertex indices per triangle.
  void SetTriangles(std::span<const int> indices);

  const std::vector<Vec3>& vertices() const { return _vertices; }
  const std::vector<Vec2>& uvs() const { return _uvs; }
  const std::vector<Vec3>& normals() const { return _normals; }
  const std::vector<Color>& colors() const { return _colors; }
  const std::vector<int>& triangles() const { return _triangles; }
  // Local bounds of the vertices.
  Rect bounds() const;

 private:
  std::vector<Vec3> _vertices;
  std::vector<Vec2> _uvs;
  std::vector<Vec3> _normals;
  std::vector<Color> _colors;
  std::vector<int> _triangles;
};

class MeshRenderer : public WorldRenderer {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh);
  const SpritePtr& sprite() const { return _sprite; }
  // Texture of the mesh; without one the mesh is drawn in its colours.
  void SetSprite(SpritePtr sprite);

  const Sprite* texture() const override { return _sprite.get(); }
  // Vertex colours are multiplied by the renderer's colour; missing uvs or colours count as
  // (0, 0) and white. Triangles naming a vertex that does not exist are left out.
  void PopulateGeometry(VertexList& out) const override;
  Rect localBounds() const override { return _mesh ? _mesh->bounds() : Rect(); }

 private:
  std::shared_ptr<Mesh> _mesh;
  SpritePtr _sprite;
};

}  // namespace engine
