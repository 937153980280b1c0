/*
 * Holds triangle geometry in parallel arrays and turns it into vertices and indices for a draw
 * list. Each change to a mesh, and each swap of mesh or sprite on the renderer, marks the frame
 * dirty so that it gets drawn again. Array lengths are not checked against each other when set;
 * PopulateGeometry copes with mismatches as it reads.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/redraw.h"

namespace engine {

namespace {
// The span must not view the target vector itself, since assign overwrites the storage it would be
// reading.
template <class T>
void Assign(std::vector<T>& target, std::span<const T> source) {
  target.assign(source.begin(), source.end());
  Redraw::MarkDirty();
}
}  // namespace

void Mesh::Clear() {
  _vertices.clear();
  _uvs.clear();
  _normals.clear();
  _colors.clear();
  _triangles.clear();
  Redraw::MarkDirty();
}

void Mesh::SetVertices(std::span<const Vec3> vertices) { Assign(_vertices, vertices); }
void Mesh::SetUVs(std::span<const Vec2> uvs) { Assign(_uvs, uvs); }
void Mesh::SetNormals(std::span<const Vec3> normals) { Assign(_normals, normals); }
void Mesh::SetColors(std::span<const Color> colors) { Assign(_colors, colors); }
void Mesh::SetTriangles(std::span<const int> indices) { Assign(_triangles, indices); }

// Depth is ignored: x from -1 to 3 and y from 0 to 2 give {-1, 0, 4, 2}.
Rect Mesh::bounds() const {
  if (_vertices.empty()) return {};
  float x0 = _vertices[0].x, x1 = x0, y0 = _vertices[0].y, y1 = y0;
  for (const Vec3& v : _vertices) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (mesh == _mesh) return;
  _mesh = std::move(mesh);
  Redraw::MarkDirty();
}

void MeshRenderer::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  Redraw::MarkDirty();
}

void MeshRenderer::PopulateGeometry(VertexList& out) const {
  if (!_mesh) return;
  const auto& v = _mesh->vertices();
  const auto& uv = _mesh->uvs();
  const auto& colors = _mesh->colors();
  const auto& tris = _mesh->triangles();
  const int count = static_cast<int>(v.size());
  // The list may already hold other vertices, so mesh indices are checked against count first and
  // shifted by this offset after.
  const int first = static_cast<int>(out.vertices().size());
  Color tint = color();
  for (int i = 0; i < count; ++i) {
    auto k = static_cast<size_t>(i);
    Color c = k < colors.size() ? colors[k] * tint : tint;
    out.AddVertex(v[k].xy(), c, k < uv.size() ? uv[k] : Vec2());
  }
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    int a = tris[t], b = tris[t + 1], c = tris[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    out.AddTriangle(first + a, first + b, first + c);
  }
}

}  // namespace engine
