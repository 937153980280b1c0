/*
 * Checks the vertices, uvs and indices that sprites, meshes and UI images produce, without
 * rendering a picture. The tests have a component or helper fill a VertexList, turn it back into
 * rectangles with Quads, and compare these with values worked out by hand. Sprite geometry is in
 * the object's local space; UI geometry is laid out in the rectangle passed to PopulateMesh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::VertexList;

// Axis-aligned quads of a list, as position and uv rectangles.
struct Quad {
  // Sizes are signed: a mirrored quad has a negative width.
  Rect position, uv;
};
// Reads four vertices per quad and takes the first and third as opposite corners. It ignores the
// indices, so it suits lists made purely of axis-aligned quads; a rotated quad would give a
// meaningless rectangle.
std::vector<Quad> Quads(const VertexList& list) {
  std::vector<Quad> quads;
  const auto& v = list.vertices();
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    quads.push_back({{v[i].position.x, v[i].position.y, v[i + 2].position.x - v[i].position.x,
                      v[i + 2].position.y - v[i].position.y},
                     {v[i].uv.x, v[i].uv.y, v[i + 2].uv.x - v[i].uv.x, v[i + 2].uv.y - v[i].uv.y}});
  }
  return quads;
}

// For values that went through divisions and sums; results expected to be exact are compared with
// EXPECT_EQ instead.
void ExpectRectNear(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.width, b.width, 1e-4f);
  EXPECT_NEAR(a.height, b.height, 1e-4f);
}

// At 10 pixels per unit the borders measure 0.2, 0.1, 0.3 and 0.4 units. All four differ, so a
// mixed-up side shows. The image is 10 pixels wide and high, so the uv borders are the same
// numbers.
engine::SpritePtr BorderedSprite() {
  engine::SpriteSettings s;
  s.pixelsPerUnit = 10;
  s.border = {2, 1, 3, 4};  // left, bottom, right, top
  return engine::Sprite::Create(engine::Image(10, 10), s);
}

TEST(RenderGeometryTest, SlicedSpriteKeepsCornersAndStretchesTheMiddle) {
  engine::Engine engine;
  auto& r = engine::CreateGameObject("r").AddComponent<engine::SpriteRenderer>();
  r.SetSprite(BorderedSprite());
  r.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  r.SetSize({4, 2});
  VertexList list;
  r.PopulateGeometry(list);
  auto quads = Quads(list);
  ASSERT_EQ(quads.size(), 9u);
  // Nine cells of two triangles each: 9 × 6 indices. Cells run row by row from the bottom left,
  // which makes 4 the centre and 8 the top right.
  ASSERT_EQ(list.indices().size(), 54u);
  // Bottom-left corner: 0.2 × 0.1 units, uvs (0, 0)–(0.2, 0.1); pivot in the middle.
  ExpectRectNear(quads[0].position, {-2, -1, 0.2f, 0.1f});
  ExpectRectNear(quads[0].uv, {0, 0, 0.2f, 0.1f});
  // Centre cell stretches, its uvs stay inside the borders.
  ExpectRectNear(quads[4].position, {-1.8f, -0.9f, 3.5f, 1.5f});
  // The borders take 0.2 + 0.3 across and 0.1 + 0.4 up, leaving half of the texture each way,
  // however far the cell is stretched.
  ExpectRectNear(quads[4].uv, {0.2f, 0.1f, 0.5f, 0.5f});
  // Top-right corner.
  ExpectRectNear(quads[8].position, {1.7f, 0.6f, 0.3f, 0.4f});
  ExpectRectNear(quads[8].uv, {0.7f, 0.6f, 0.3f, 0.4f});
  EXPECT_EQ(r.localBounds(), Rect(-2, -1, 4, 2));
}

TEST(RenderGeometryTest, SlicesNarrowerThanTheBordersShrinkInProportion) {
  VertexList list;
  // The borders ask for 2 + 3 = 5 units but the rectangle has 1, so both shrink to a fifth: 0.4
  // and 0.6. The zero top and bottom borders leave a single row.
  engine::AddSlicedQuads(list, {0, 0, 1, 10}, {2, 0, 3, 0}, {0.2f, 0, 0.3f, 0}, Color::White());
  auto quads = Quads(list);
  ASSERT_EQ(quads.size(), 2u);  // the middle column has no width and is left out
  ExpectRectNear(quads[0].position, {0, 0, 0.4f, 10});
  ExpectRectNear(quads[1].position, {0.4f, 0, 0.6f, 10});
  // Just the positions shrink; the right slice still shows its full 0.3 of the texture.
  ExpectRectNear(quads[1].uv, {0.7f, 0, 0.3f, 1});
}

TEST(RenderGeometryTest, SimpleSpriteFollowsPivotTransformAndFlip) {
  engine::Engine engine;
  engine::SpriteSettings s;
  s.pixelsPerUnit = 4;
  s.pivot = {0, 0};
  auto& o = engine::CreateGameObject("o");
  o.transform().SetPosition({3, 1, 0});
  o.transform().SetLocalScale({2, 2, 1});
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.SetSprite(engine::Sprite::Create(engine::Image(8, 4), s));
  // 8 × 4 pixels at 4 per unit make 2 × 1 units, doubled by the scale and placed with the
  // bottom-left pivot at (3, 1).
  EXPECT_EQ(r.bounds(), Rect(3, 1, 4, 2));

  r.SetFlipX(true);
  VertexList list;
  // The vertices leave out the object's position and scale, so the width below is 2 and not the 4
  // of the world bounds.
  r.PopulateGeometry(list);
  auto quads = Quads(list);
  ASSERT_EQ(quads.size(), 1u);
  // Mirrored around the origin: x from 0 to -2, uvs unchanged.
  EXPECT_EQ(quads[0].position, Rect(0, 0, -2, 1));
  EXPECT_EQ(quads[0].uv, Rect(0, 0, 1, 1));
}

TEST(RenderGeometryTest, MeshMultipliesColoursAndDropsTrianglesOutOfRange) {
  engine::Engine engine;
  auto mesh = std::make_shared<engine::Mesh>();
  const engine::Vec3 v[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const Color c[3] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
  // The second triangle names vertex 7 of a mesh that has three; it must be dropped whole while
  // the first one stays.
  const int tris[6] = {0, 1, 2, 0, 2, 7};
  mesh->SetVertices(v);
  mesh->SetColors(c);
  mesh->SetTriangles(tris);
  auto& r = engine::CreateGameObject("m").AddComponent<engine::MeshRenderer>();
  r.SetMesh(mesh);
  r.SetColor({0.5f, 0.5f, 0.5f, 0.5f});
  VertexList list;
  r.PopulateGeometry(list);
  EXPECT_EQ(list.indices(), (std::vector<int>{0, 1, 2}));
  // Vertex 1 is pure green; multiplied by the renderer's half grey, it keeps half of its green and
  // of its alpha.
  EXPECT_EQ(list.vertices()[1].color, Color(0, 0.5f, 0, 0.5f));
  // The mesh was given no uvs, so they read as zero.
  EXPECT_EQ(list.vertices()[2].uv, Vec2(0, 0));
  EXPECT_EQ(r.localBounds(), Rect(0, 0, 1, 1));
}

// Sets up an image with a 2:1 sprite on a canvas. The tests hand their rectangle straight to
// PopulateMesh, so no layout or frame has to run first.
class UIImageGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& canvasObject = engine::CreateGameObject("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& o = canvasObject.CreateChild("image");
    image = &o.AddComponent<engine::UIImage>();
    engine::SpriteSettings s;
    s.pixelsPerUnit = 100;  // one sprite pixel per canvas unit
    image->SetSprite(engine::Sprite::Create(engine::Image(20, 10), s));
  }
  std::vector<Quad> Draw(const Rect& rect) {
    VertexList list;
    image->PopulateMesh(list, rect, Color::White());
    return Quads(list);
  }
  engine::Engine engine;
  // Points to a component that lives in the engine above; valid as long as its object is not
  // destroyed.
  engine::UIImage* image = nullptr;
};

TEST_F(UIImageGeometryTest, FilledImagesCutPositionsAndUvsFromTheirOrigin) {
  using Fill = engine::UIImage::FillMethod;
  using Origin = engine::UIImage::FillOrigin;
  struct Case {
    Fill method;
    Origin origin;
    Rect position, uv;
  };
  const Case cases[] = {
      {Fill::Horizontal, Origin::LeftOrBottom, {0, 0, 25, 50}, {0, 0, 0.25f, 1}},
      {Fill::Horizontal, Origin::RightOrTop, {75, 0, 25, 50}, {0.75f, 0, 0.25f, 1}},
      {Fill::Vertical, Origin::LeftOrBottom, {0, 0, 100, 12.5f}, {0, 0, 1, 0.25f}},
      {Fill::Vertical, Origin::RightOrTop, {0, 37.5f, 100, 12.5f}, {0, 0.75f, 1, 0.25f}},
  };
  image->SetType(engine::UIImage::Type::Filled);
  // A quarter of 100 × 50 is 25 wide or 12.5 high. From the right or top, position and uv both
  // start at three quarters, so the picture is cut off and not squeezed.
  image->SetFillAmount(0.25f);
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    auto quads = Draw({0, 0, 100, 50});
    ASSERT_EQ(quads.size(), 1u);
    ExpectRectNear(quads[0].position, c.position);
    ExpectRectNear(quads[0].uv, c.uv);
  }
  image->SetFillAmount(0);
  // An empty fill yields no quad at all, not one of zero width.
  EXPECT_TRUE(Draw({0, 0, 100, 50}).empty());
  image->SetFillAmount(3);
  // Amounts above one are clamped when set.
  EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UIImageGeometryTest, PreserveAspectFitsTheSpriteAroundThePivot) {
  image->SetPreserveAspect(true);
  // The 2:1 sprite in a 100 × 100 rectangle centred on its pivot.
  auto quads = Draw({-50, -50, 100, 100});
  ASSERT_EQ(quads.size(), 1u);
  // A width of 100 allows a height of 50. The spare 50 is split evenly because the pivot, at the
  // origin, lies in the middle of the rectangle.
  ExpectRectNear(quads[0].position, {-50, -25, 100, 50});
}

TEST_F(UIImageGeometryTest, SlicedBordersUseTheCanvasReferencePixelsPerUnit) {
  engine::SpriteSettings s;
  s.pixelsPerUnit = 200;  // two sprite pixels per canvas unit
  s.border = {4, 4, 4, 4};
  image->SetSprite(engine::Sprite::Create(engine::Image(12, 12), s));
  image->SetType(engine::UIImage::Type::Sliced);
  auto quads = Draw({0, 0, 40, 30});
  ASSERT_EQ(quads.size(), 9u);
  // Four pixels at 200 per unit against the canvas's 100 make borders of 2 canvas units, leaving
  // 40 - 4 by 30 - 4 for the centre.
  ExpectRectNear(quads[0].position, {0, 0, 2, 2});
  ExpectRectNear(quads[4].position, {2, 2, 36, 26});
}

TEST(RenderGeometryTest, ABareGraphicDrawsNothing) {
  engine::Engine engine;
  auto& canvasObject = engine::CreateGameObject("canvas");
  canvasObject.AddComponent<engine::Canvas>();
  // The base class can be added on its own: it takes up an area but supplies neither vertices nor
  // a texture.
  auto& area = canvasObject.CreateChild("area").AddComponent<engine::Graphic>();
  VertexList list;
  area.PopulateMesh(list, {0, 0, 100, 100}, Color::White());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(area.mainTexture(), nullptr);
}

}  // namespace
