/*
 * Fills fixed arrays triangle by triangle and copies them into a mesh. Every shape ends in the
 * plain Triangle, which writes three slots at writeIndex and advances it. A build runs Reset, then
 * the shapes, then WriteToMesh, which leaves the builder full until the next Reset.
 */
#include "presentation/mesh_builder.h"

#include <algorithm>

#include "engine/log.h"

using engine::Vec2;
using engine::Vec3;

MeshBuilder::MeshBuilder(int triangleCount) {
  // 16 triangles take 48 slots; a negative count gives none.
  const size_t slots = static_cast<size_t>(std::max(0, triangleCount)) * 3;
  triangles.assign(slots, 0);
  uvs.assign(slots, Vec2());
  vertices.assign(slots, Vec3());
  normals.assign(slots, Vec3());
  colors.assign(slots, engine::Color::White());
}

void MeshBuilder::Reset() {
  writeIndex = 0;
  _overflowed = false;
}

// Only checks for room; Triangle advances the index. With 6 slots, an index of 3 still fits and 6
// does not. The error is logged once per build, as Reset clears the flag.
bool MeshBuilder::Reserve() {
  if (writeIndex + 3 <= capacity()) return true;
  // Past the capacity chosen at construction: dropped rather than written out of bounds.
  if (!_overflowed) engine::Log::Error("MeshBuilder: more triangles than its capacity of {0}.", capacity() / 3);
  _overflowed = true;
  return false;
}

void MeshBuilder::Triangle(Vec3 p1, Vec3 p2, Vec3 p3) {
  if (!Reserve()) return;
  const Vec3 points[3] = {p1, p2, p3};
  for (int i = 0; i < 3; ++i) {
    const int index = writeIndex + i;
    const auto slot = static_cast<size_t>(index);
    vertices[slot] = points[i];
    triangles[slot] = index;
    normals[slot] = {0, 0, -1};
    colors[slot] = color;
  }
  writeIndex += 3;
}

void MeshBuilder::Triangle(Vec3 p1, Vec3 p2, Vec3 p3, Vec2 uv1, Vec2 uv2, Vec2 uv3) {
  if (!Reserve()) return;
  const auto slot = static_cast<size_t>(writeIndex);
  // Written before the call below, because that call moves writeIndex on. Its own Reserve passes
  // again, since the index has not changed yet.
  uvs[slot] = uv1;
  uvs[slot + 1] = uv2;
  uvs[slot + 2] = uv3;
  Triangle(p1, p2, p3);
}

// Each half reserves its own slots, so a nearly full builder can keep the first triangle and drop
// the second.
void MeshBuilder::Quad(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  Triangle(p1, p2, p3);
  Triangle(p1, p3, p4);
}

void MeshBuilder::Quad(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 uv1, Vec2 uv2, Vec2 uv3, Vec2 uv4) {
  Triangle(p1, p2, p3, uv1, uv2, uv3);
  Triangle(p1, p3, p4, uv1, uv3, uv4);
}

void MeshBuilder::Border(Vec3 tl, Vec3 tr, Vec3 br, Vec3 bl, Vec2 thickness, UVRect uvIn, UVRect uvOut) {
  const float tx = thickness.x, ty = thickness.y;
  const float imx = uvIn.min.x, imy = uvIn.min.y, iMx = uvIn.max.x, iMy = uvIn.max.y;
  const float omx = uvOut.min.x, omy = uvOut.min.y, oMx = uvOut.max.x, oMy = uvOut.max.y;
  // Outward is +y at the top and -y at the bottom. With the top-left corner at (0, 10) and a
  // thickness of 2, the first quad covers x from -2 to 0 and y from 10 to 12.
  auto move = [](Vec3 p, float dx, float dy) { return Vec3{p.x + dx, p.y + dy, p.z}; };
  // Top-left corner, top edge, top-right corner, right edge, bottom-right corner, bottom edge,
  // bottom-left corner, left edge.
  Quad(tl, move(tl, -tx, 0), move(tl, -tx, ty), move(tl, 0, ty), {imx, iMy}, {omx, iMy}, {omx, oMy}, {imx, oMy});
  Quad(tr, tl, move(tl, 0, ty), move(tr, 0, ty), {iMx, iMy}, {imx, iMy}, {imx, oMy}, {iMx, oMy});
  Quad(move(tr, tx, 0), tr, move(tr, 0, ty), move(tr, tx, ty), {oMx, iMy}, {iMx, iMy}, {iMx, oMy}, {oMx, oMy});
  Quad(move(br, tx, 0), br, tr, move(tr, tx, 0), {oMx, imy}, {iMx, imy}, {iMx, iMy}, {oMx, iMy});
  Quad(move(br, tx, -ty), move(br, 0, -ty), br, move(br, tx, 0), {oMx, omy}, {iMx, omy}, {iMx, imy}, {oMx, imy});
  Quad(move(br, 0, -ty), move(bl, 0, -ty), bl, br, {iMx, omy}, {imx, omy}, {imx, imy}, {iMx, imy});
  Quad(move(bl, 0, -ty), move(bl, -tx, -ty), move(bl, -tx, 0), bl, {imx, omy}, {omx, omy}, {omx, imy}, {imx, imy});
  Quad(bl, move(bl, -tx, 0), move(tl, -tx, 0), tl, {imx, imy}, {omx, imy}, {omx, iMy}, {imx, iMy});
}

void MeshBuilder::FillWithInvisibleGeometry() {
  // Three equal indices make a triangle without area. The clamp keeps the start within the array,
  // as writeIndex is public.
  std::fill(triangles.begin() + std::clamp(writeIndex, 0, capacity()), triangles.end(), 0);
  writeIndex = capacity();
}

void MeshBuilder::WriteToMesh(engine::Mesh& mesh) {
  // Vertices of an earlier, larger build are still in the arrays and go to the mesh too; clearing
  // their indices first keeps them from being drawn.
  FillWithInvisibleGeometry();
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetUVs(uvs);
  mesh.SetNormals(normals);
  mesh.SetTriangles(triangles);
  mesh.SetColors(colors);
}
