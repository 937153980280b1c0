/*
 * Checks the frame geometry from the triangle builder up to the component that owns the mesh, and
 * then the layer on which such a mesh is drawn. The builder tests fill a MeshBuilder directly and
 * read its arrays or the mesh it writes to. The BorderMesh tests set the sizes, call GenerateMesh
 * and judge the result by its bounds and first vertex. Tests that create game objects need a live
 * Engine first, and the sorting layer list is global state that its test puts back.
 */
#include "presentation/border_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sorting_layers.h"
#include "presentation/mesh_builder.h"
#include "presentation/mesh_render_layer.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// One expected vertex, holding only what varies; the index, normal and colour follow a fixed rule
// and are checked in the loop.
struct Corner {
  Vec3 position;
  Vec2 uv;
};

// The order is part of the contract: eight quads run clockwise from the top-left corner piece,
// alternating corner and edge, and each is split into two triangles. That gives 8 * 2 * 3 = 48
// vertices.
TEST(MeshBuilderTest, ABorderIsSixteenTrianglesInTheFrameLayout) {
  const Vec3 TL{-1, 1, 0.5f}, TR{1, 1, 0.5f}, BR{1, -1, 0.5f}, BL{-1, -1, 0.5f};
  // The two thicknesses differ so that swapped axes would show. The outer top-left corner, for
  // example, lies at (-1 - 0.2, 1 + 0.3) = (-1.2, 1.3).
  const float tx = 0.2f, ty = 0.3f;
  const float imx = 0.25f, imy = 0.3f, iMx = 0.75f, iMy = 0.7f;
  const float omx = 0, omy = 0.1f, oMx = 1, oMy = 0.9f;
  // Moves a corner in x and y only, so the whole frame must keep the z of 0.5 given to its inner
  // corners.
  auto at = [](Vec3 p, float dx, float dy) { return Vec3{p.x + dx, p.y + dy, p.z}; };
  // The frame, triangle by triangle, vertex by vertex.
  const std::vector<Corner> expected = {
      {TL, {imx, iMy}},
      {at(TL, -tx, 0), {omx, iMy}},
      {at(TL, -tx, ty), {omx, oMy}},
      {TL, {imx, iMy}},
      {at(TL, -tx, ty), {omx, oMy}},
      {at(TL, 0, ty), {imx, oMy}},
      {TR, {iMx, iMy}},
      {TL, {imx, iMy}},
      {at(TL, 0, ty), {imx, oMy}},
      {TR, {iMx, iMy}},
      {at(TL, 0, ty), {imx, oMy}},
      {at(TR, 0, ty), {iMx, oMy}},
      {at(TR, tx, 0), {oMx, iMy}},
      {TR, {iMx, iMy}},
      {at(TR, 0, ty), {iMx, oMy}},
      {at(TR, tx, 0), {oMx, iMy}},
      {at(TR, 0, ty), {iMx, oMy}},
      {at(TR, tx, ty), {oMx, oMy}},
      {at(BR, tx, 0), {oMx, imy}},
      {BR, {iMx, imy}},
      {TR, {iMx, iMy}},
      {at(BR, tx, 0), {oMx, imy}},
      {TR, {iMx, iMy}},
      {at(TR, tx, 0), {oMx, iMy}},
      {at(BR, tx, -ty), {oMx, omy}},
      {at(BR, 0, -ty), {iMx, omy}},
      {BR, {iMx, imy}},
      {at(BR, tx, -ty), {oMx, omy}},
      {BR, {iMx, imy}},
      {at(BR, tx, 0), {oMx, imy}},
      {at(BR, 0, -ty), {iMx, omy}},
      {at(BL, 0, -ty), {imx, omy}},
      {BL, {imx, imy}},
      {at(BR, 0, -ty), {iMx, omy}},
      {BL, {imx, imy}},
      {BR, {iMx, imy}},
      {at(BL, 0, -ty), {imx, omy}},
      {at(BL, -tx, -ty), {omx, omy}},
      {at(BL, -tx, 0), {omx, imy}},
      {at(BL, 0, -ty), {imx, omy}},
      {at(BL, -tx, 0), {omx, imy}},
      {BL, {imx, imy}},
      {BL, {imx, imy}},
      {at(BL, -tx, 0), {omx, imy}},
      {at(TL, -tx, 0), {omx, iMy}},
      {BL, {imx, imy}},
      {at(TL, -tx, 0), {omx, iMy}},
      {TL, {imx, iMy}},
  };

  // The constructor counts triangles, while writeIndex counts vertices: 16 triangles are exactly
  // the 48 vertices of one border.
  MeshBuilder builder(16);
  builder.SetColor({1, 0.5f, 0, 1});
  builder.Border(TL, TR, BR, BL, {tx, ty}, {{imx, imy}, {iMx, iMy}}, {{omx, omy}, {oMx, oMy}});
  // Fatal on purpose, because the loop below indexes the builder's arrays up to this count.
  ASSERT_EQ(builder.writeIndex, 48);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(builder.vertices[i], expected[i].position) << "vertex " << i;
    EXPECT_EQ(builder.uvs[i], expected[i].uv) << "vertex " << i;
    // Corners are repeated rather than shared between triangles, so each index is simply its own
    // position.
    EXPECT_EQ(builder.triangles[i], static_cast<int>(i));
    EXPECT_EQ(builder.normals[i], (Vec3{0, 0, -1}));
    EXPECT_EQ(builder.colors[i], (engine::Color{1, 0.5f, 0, 1}));
  }
}

// A mesh always receives the builder's full capacity, so slots that this build did not fill must
// be neutralised and not merely left alone.
TEST(MeshBuilderTest, UnusedSlotsBecomeInvisibleAndANewBuildStartsWithReset) {
  MeshBuilder builder(16);
  builder.Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  builder.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});  // 3 triangles so far
  // Slot 20 lies past the 9 indices written so far, so a nonzero value here survives unless
  // WriteToMesh clears it.
  builder.triangles[20] = 7;                                 // left over from an earlier build
  engine::Mesh mesh;
  builder.WriteToMesh(mesh);
  // Writing moves writeIndex to the end, so nothing more fits until Reset brings it back to 0.
  EXPECT_EQ(builder.writeIndex, builder.capacity());
  ASSERT_EQ(mesh.vertices().size(), 48u);
  ASSERT_EQ(mesh.triangles().size(), 48u);
  EXPECT_EQ(mesh.uvs().size(), 48u);
  EXPECT_EQ(mesh.normals().size(), 48u);
  EXPECT_EQ(mesh.colors().size(), 48u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(mesh.triangles()[static_cast<size_t>(i)], i);
  // Three zero indices make a triangle whose corners are all vertex 0. It has no area and draws
  // nothing.
  for (size_t i = 9; i < 48; ++i) EXPECT_EQ(mesh.triangles()[i], 0) << i;

  builder.Reset();
  EXPECT_EQ(builder.writeIndex, 0);
}

// A quad needs two triangles and there is room for one: the first stays, giving 3 vertices, and
// the second is dropped with a single error.
TEST(MeshBuilderTest, TrianglesBeyondTheCapacityAreLeftOutWithAnError) {
  engine::LogCapture capture;
  MeshBuilder builder(1);
  builder.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
  EXPECT_EQ(builder.writeIndex, 3);
  EXPECT_TRUE(builder.overflowed());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

class BorderMeshTest : public ::testing::Test {
 protected:
  // Sets every input before generating, so a test can call it repeatedly without values carried
  // over from the previous build.
  Rect Build(float width, float height, float thickness, bool inner) {
    border.width = width;
    border.height = height;
    border.thickness = thickness;
    border.isInnerBorder = inner;
    border.GenerateMesh();
    return border.mesh()->bounds();
  }
  // The inner corner the frame grows from (the first vertex is the top-left inner corner).
  Vec3 InnerTopLeft() const { return border.mesh()->vertices()[0]; }

  // Members are constructed in this order, so the engine exists before the object and its
  // component are created.
  engine::Engine _engine;
  engine::GameObject& object = engine::CreateGameObject("frame");
  BorderMesh& border = object.AddComponent<BorderMesh>();
};

TEST_F(BorderMeshTest, AnOuterBorderSurroundsTheRectangleAndAnInnerOneLinesIt) {
  ASSERT_NE(border.meshRenderer(), nullptr);
  EXPECT_EQ(border.meshRenderer()->mesh(), border.mesh());

  // The rectangle's edge at 0.5 is the inner edge here, and the frame grows outwards to 0.5 + 0.2
  // = 0.7 on each side, 1.4 across.
  Rect outer = Build(1, 1, 0.2f, false);
  EXPECT_FLOAT_EQ(outer.x, -0.7f);
  EXPECT_FLOAT_EQ(outer.width, 1.4f);
  EXPECT_EQ(InnerTopLeft(), (Vec3{-0.5f, 0.5f, 0}));

  // Now 0.5 is the outer edge and the frame grows inwards, which puts the inner corner at 0.5 -
  // 0.2 = 0.3.
  Rect inner = Build(1, 1, 0.2f, true);
  EXPECT_FLOAT_EQ(inner.x, -0.5f);
  EXPECT_FLOAT_EQ(inner.height, 1);
  EXPECT_FLOAT_EQ(InnerTopLeft().x, -0.3f);
  EXPECT_FLOAT_EQ(InnerTopLeft().y, 0.3f);
}

TEST_F(BorderMeshTest, RebuildsReuseTheMeshAndNegativeSizesGiveAnEmptyFrame) {
  Build(3, 2, 0.25f, false);
  // Holding the pointer keeps the first mesh alive, so the later comparison cannot succeed through
  // a reused address.
  const std::shared_ptr<engine::Mesh> first = border.mesh();
  EXPECT_EQ(first->triangles().size(), 48u);
  Rect collapsed = Build(-2, -1, -0.5f, false);
  EXPECT_EQ(border.mesh(), first);
  EXPECT_EQ(collapsed, Rect());
}

// The renderer is added before BorderMesh, which must adopt it instead of adding a second one.
TEST_F(BorderMeshTest, UsesTheObjectsOwnMeshRenderer) {
  engine::GameObject& o = engine::CreateGameObject("with renderer");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  auto& b = o.AddComponent<BorderMesh>();
  EXPECT_EQ(b.meshRenderer(), &renderer);
  std::vector<engine::MeshRenderer*> renderers;
  o.GetComponents(renderers);
  EXPECT_EQ(renderers.size(), 1u);
}

TEST(MeshRenderLayerTest, PutsTheMeshRendererOnItsLayerAtStartAndOnEveryEdit) {
  engine::Engine engine;
  // Positions in this list are the layer indices, so FX is index 2, as checked below.
  engine::SortingLayers::Set({"Default", "Grid", "FX"});
  engine::GameObject& o = engine::CreateGameObject("frame");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  auto& layer = o.AddComponent<MeshRenderLayer>();
  layer.layerName = "Grid";
  layer.orderInLayer = 3;
  // The fields are set after AddComponent and reach the renderer during this first tick; Set below
  // applies at once, without a tick.
  engine.Tick(0.016f);
  EXPECT_EQ(renderer.sortingLayerName(), "Grid");
  EXPECT_EQ(renderer.sortingOrder(), 3);
  layer.Set("FX", -1);
  EXPECT_EQ(renderer.sortingLayerIndex(), 2);
  EXPECT_EQ(renderer.sortingOrder(), -1);
  // The list outlives this test's engine, so it goes back to the single default layer for later
  // tests.
  engine::SortingLayers::Set({"Default"});
}

}  // namespace
