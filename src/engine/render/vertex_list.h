#pragma once
// Triangles handed to the renderer by world renderers and UI graphics. Positions are in the
// drawer's local space; uvs are relative to the drawer's sprite rectangle (0..1, origin
// bottom-left) and are remapped into the texture atlas by the renderer.
#include <vector>

#include "engine/math.h"

namespace engine {

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class VertexList {
 public:
  // Keeps the capacity: lists are reused from frame to frame.
  void Clear() {
    _vertices.clear();
    _indices.clear();
  }
  int AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
    _vertices.push_back({position, color, uv});
    return static_cast<int>(_vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
  }
  // Corners bottom-left, top-left, top-right, bottom-right; triangles (0, 1, 2) and (0, 2, 3).
  void AddQuad(const Vec2 positions[4], const Vec2 uvs[4], Color color) {
    int first = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({positions[i], color, uvs[i]});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
  }
  // Axis-aligned quad from a rectangle and its uv rectangle.
  void AddRect(const Rect& r, const Rect& uv, Color color) {
    const Vec2 p[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vec2 t[4] = {
        {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    AddQuad(p, t, color);
  }

  bool empty() const { return _indices.empty(); }
  const std::vector<DrawVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }
  std::vector<DrawVertex>& vertices() { return _vertices; }

 private:
  std::vector<DrawVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
