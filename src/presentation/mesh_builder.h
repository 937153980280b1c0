#pragma once
// Accumulates triangles (positions, texture coordinates, normals, colours) into arrays sized once
// at construction and writes them into an engine mesh; rebuilding allocates nothing. Vertices
// are never shared: each triangle takes the next three slots and indexes them.
#include <vector>

#include "engine/math.h"
#include "engine/render/mesh.h"

class MeshBuilder {
 public:
  // A texture rectangle, in coordinates relative to the mesh's sprite.
  struct UVRect {
    engine::Vec2 min;
    engine::Vec2 max;
  };

  explicit MeshBuilder(int triangleCount);

  std::vector<int> triangles;
  std::vector<engine::Vec2> uvs;
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec3> normals;
  std::vector<engine::Color> colors;
  int writeIndex = 0;
  engine::Vec3 viewDirection{0, 0, 1};
  // Given to every vertex written.
  engine::Color color = engine::Color::White();

  // Vertex slots: three per triangle.
  int capacity() const { return static_cast<int>(vertices.size()); }

  // Starts a new build; the arrays keep their contents until overwritten.
  void Reset();
  void SetColor(engine::Color c) { color = c; }
  // Texture coordinates of the slots are left as they were.
  void Triangle(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
  void Triangle(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec2 uv1, engine::Vec2 uv2,
                engine::Vec2 uv3);
  // (p1, p2, p3) then (p1, p3, p4).
  void Quad(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4);
  void Quad(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4, engine::Vec2 uv1, engine::Vec2 uv2,
            engine::Vec2 uv3, engine::Vec2 uv4);
  // A frame of eight quads (16 triangles) around the inner corners, `thickness` wide outward.
  // Inner corners take the inner texture rectangle; points moved outward take the outer
  // rectangle's coordinate along the move, so the texture's middle is never drawn, its edges
  // stretch along the frame and its corners keep their proportions.
  void Border(engine::Vec3 topLeft, engine::Vec3 topRight, engine::Vec3 botRight, engine::Vec3 botLeft,
              engine::Vec2 thickness, UVRect uvIn, UVRect uvOut);
  // Indices from writeIndex to the end become 0, so unused slots are invisible triangles.
  void FillWithInvisibleGeometry();
  // Fills the unused slots, then gives the mesh every slot.
  void WriteToMesh(engine::Mesh& mesh);

  // A build that asked for more triangles than the capacity: the extra ones were left out.
  bool overflowed() const { return _overflowed; }

 private:
  bool Reserve();

  bool _overflowed = false;
};
