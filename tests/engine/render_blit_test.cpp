// The software renderer draws axis-aligned quads as fills and copies; the pictures must be the
// ones its triangles draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/render/blit_quads.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_fade.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;
using Kind = engine::BlitQuad::Kind;

// A picture whose every texel differs from its neighbours; `alphas` cycles through the texels.
engine::SpritePtr Pattern(int width, int height, float pixelsPerUnit, std::initializer_list<float> alphas,
                          engine::FilterMode filter = engine::FilterMode::Point, engine::SpriteBorder border = {}) {
  Image image(width, height);
  const auto* a = alphas.begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.SetPixel(x, y,
                     {((x * 53 + y * 17) % 256) / 255.0f, ((x * 29 + y * 71) % 256) / 255.0f,
                      ((x * 7 + y * 113 + 40) % 256) / 255.0f, *a});
      if (++a == alphas.end()) a = alphas.begin();
    }
  }
  engine::SpriteSettings s;
  s.pixelsPerUnit = pixelsPerUnit;
  s.filter = filter;
  s.border = border;
  return engine::Sprite::Create(std::move(image), s);
}

struct Difference {
  int pixels = 0;
  int largest = 0;  // per channel, in 1/255 steps
};

class RenderBlitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen.ok());
    auto& cameraObject = engine::CreateGameObject("camera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor({0.2f, 0.3f, 0.35f, 1});
    auto& canvasObject = engine::CreateGameObject("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvas = &canvasObject;
  }
  void TearDown() override { engine::ScreenFade::Set(Color::Black(), 0); }

  engine::SpriteRenderer& AddSprite(const engine::SpritePtr& sprite, engine::Vec3 position,
                                    Color color = Color::White()) {
    auto& r = engine::CreateGameObject("sprite").AddComponent<engine::SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetColor(color);
    r.transform().SetPosition(position);
    return r;
  }

  engine::UIImage& AddImage(Vec2 position, Vec2 size, Color color, const engine::SpritePtr& sprite = nullptr) {
    auto& o = canvas->CreateChild("image");
    auto& image = o.AddComponent<engine::UIImage>();
    o.transform().SetAnchors({0, 0}, {0, 0});
    o.transform().SetPivot({0, 0});
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta(size);
    image.SetColor(color);
    if (sprite) image.SetSprite(sprite);
    return image;
  }

  engine::UIText& AddText(Vec2 position, const char* text, Color color) {
    auto& o = canvas->CreateChild("text");
    auto& t = o.AddComponent<engine::UIText>();
    o.transform().SetAnchors({0, 0}, {0, 0});
    o.transform().SetPivot({0, 0});
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta({500, 80});
    t.SetFontSize(40);
    t.SetText(text);
    t.SetColor(color);
    return t;
  }

  // Draws the scene as triangles only, then with blitted quads; `blitted` keeps the second's stats.
  Difference DrawBothWays() {
    Image triangles, blits;
    offscreen.renderer().SetBlitQuads(false);
    EXPECT_TRUE(offscreen.Render(true));
    EXPECT_TRUE(offscreen.ReadPicture(triangles));
    offscreen.renderer().SetBlitQuads(true);
    EXPECT_TRUE(offscreen.Render(true));
    EXPECT_TRUE(offscreen.ReadPicture(blits));
    blitted = offscreen.stats();
    Difference d;
    for (size_t i = 0; i < blits.rgba().size(); i += 4) {
      int largest = 0;
      for (size_t c = 0; c < 4; ++c)
        largest = std::max(largest, std::abs(blits.rgba()[i + c] - triangles.rgba()[i + c]));
      d.pixels += largest > 0 ? 1 : 0;
      d.largest = std::max(d.largest, largest);
    }
    return d;
  }

  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  engine::GameObject* canvas = nullptr;
  engine::RenderStats blitted;
};

TEST_F(RenderBlitTest, MixedSceneIsTheSamePictureEitherWay) {
  // 12 pixels per unit: 9 picture pixels per texel.
  auto opaque = Pattern(5, 4, 12, {1});
  auto soft = Pattern(5, 4, 12, {1, 0.5f, 0, 0.8f, 0.2f});
  AddSprite(opaque, {-7, 3, 0});
  AddSprite(soft, {-5, 3, 0}, {1, 0.6f, 0.3f, 0.8f});
  AddSprite(opaque, {-3, 3, 0}).transform().SetLocalScale({1.37f, 0.83f, 1});  // uneven scale
  AddSprite(soft, {-1, 3, 0}, {0.5f, 1, 1, 1}).transform().SetLocalRotation(30);
  AddSprite(opaque, {1, 3, 0}).SetFlipX(true);
  AddSprite(opaque, {1, 1.5f, 0}).SetFlipY(true);
  // A quad with a colour per corner.
  auto mesh = std::make_shared<engine::Mesh>();
  const engine::Vec3 corners[4] = {{0, 0, 0}, {0, 1, 0}, {1.5f, 1, 0}, {1.5f, 0, 0}};
  const Color colors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  mesh->SetVertices(corners);
  mesh->SetColors(colors);
  mesh->SetTriangles(triangles);
  auto& meshRenderer = engine::CreateGameObject("mesh").AddComponent<engine::MeshRenderer>();
  meshRenderer.SetMesh(mesh);
  meshRenderer.transform().SetPosition({-7, 0.5f, 0});
  auto& sliced = AddSprite(Pattern(6, 6, 12, {1}, engine::FilterMode::Point, {2, 2, 2, 2}), {3.3f, 3.1f, 0});
  sliced.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  sliced.SetSize({1.9f, 1.3f});
  AddSprite(Pattern(7, 5, 36, {1}, engine::FilterMode::Linear), {6, 3, 0});  // 3× magnified
  // Texel for texel, across the left and the bottom edges of the picture.
  AddSprite(Pattern(150, 120, 108, {1, 0.6f}), {-8.7f, -0.5f, 0}, {0.9f, 0.9f, 1, 1});
  AddSprite(Pattern(150, 120, 108, {1}), {2, -4.8f, 0});
  AddSprite(soft, {8.8f, 0, 0}, {1, 1, 0.5f, 1});  // magnified, across the right edge
  engine::ScreenFade::Set({0.1f, 0, 0.2f, 1}, 0.3f);

  AddImage({100, 100}, {300, 80}, {0.9f, 0.5f, 0.1f, 1});
  AddImage({130.4f, 150.7f}, {200.3f, 90.6f}, {0.1f, 0.8f, 0.3f, 0.5f});  // blends over the first
  AddImage({160, 120}, {60, 60}, {1, 1, 1, 0});                           // an invisible hit area
  AddImage({480, 90}, {60, 60}, {0.2f, 0.2f, 0.9f, 1});                   // under the next picture
  AddImage({500.5f, 100.25f}, {90, 72}, {0.8f, 0.8f, 1, 0.6f}, opaque);
  auto& filled = AddImage({620, 100}, {135, 108}, {1, 0.9f, 0.9f, 0.9f}, soft);
  filled.SetType(engine::UIImage::Type::Filled);
  filled.SetFillMethod(engine::UIImage::FillMethod::Horizontal);
  filled.SetFillAmount(0.6f);
  AddText({800, 120}, "Niveau 3 : réussi", {1, 0.9f, 0.6f, 1}).SetShadow({0, 0, 0, 0.7f}, {3, -3});
  AddText({800, 220}, "Or : 1234", {0.9f, 0.95f, 1, 1}).SetOutline({0.1f, 0.1f, 0.1f, 1});

  const Difference d = DrawBothWays();
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
  // Each kind of call took part: the rotated and the unevenly scaled sprites stay triangles.
  EXPECT_GT(blitted.fillCalls, 0);
  EXPECT_GT(blitted.copyCalls, 10);
  EXPECT_GT(blitted.geometryCalls, 0);
}

// Unevenly scaled quads are drawn once by their triangles into a cache and copied from there:
// still the triangles' picture after whole-pixel and fractional moves, tinted or not, and a
// warm frame draws no triangle at all.
TEST_F(RenderBlitTest, UnevenlyScaledQuadsAreTheTrianglesPictureFromTheCache) {
  auto opaque = Pattern(16, 16, 108, {1});
  auto sharp = Pattern(16, 16, 108, {1, 0, 1, 1, 0});
  auto& heart = AddImage({94, 400}, {60, 60}, Color::White(), opaque);  // 3.75×, as the level's hearts
  auto& monster = AddSprite(sharp, {4.3f, 1.1f, 0});
  monster.transform().SetLocalScale({4.9f, 4.9f, 1});
  AddImage({1890.5f, 600}, {70, 45}, {1, 0.7f, 0.5f, 0.9f}, sharp);  // across the right edge
  struct Step {
    const char* name;
    float monsterX;
    Color tint;
  };
  const Step steps[] = {{"first", 4.3f, Color::White()},
                        {"again, cached", 4.3f, Color::White()},
                        {"moved by whole pixels", 4.3f + 5.0f / 108, Color::White()},
                        {"moved by a fraction", 4.3f + 0.37f / 108, Color::White()},
                        {"tinted", 4.3f, {1, 0.3f, 0.3f, 0.6f}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    monster.transform().SetPosition({step.monsterX, 1.1f, 0});
    monster.SetColor(step.tint);
    heart.SetColor(step.tint);
    const Difference d = DrawBothWays();
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    EXPECT_GE(blitted.copyCalls, 3);
    // Drawn into the cache (a geometry call each) the first time, copied from it the next.
    if (&step == &steps[0]) {
      EXPECT_GE(blitted.geometryCalls, 2);
    }
    if (&step == &steps[1]) {
      EXPECT_EQ(blitted.geometryCalls, 0);
    }
  }
  // Nothing changed since the last frame drawn with blits: every scaled quad comes from the cache.
  ASSERT_TRUE(offscreen.Render(true));
  EXPECT_EQ(offscreen.stats().geometryCalls, 0);
  EXPECT_EQ(offscreen.stats().growths, 0);
}

// More scaled quads than the cache's page holds: those that fit keep their slots frame after frame and
// the rest stay triangles, rather than the cache starting over (and drawing them all) every frame.
TEST_F(RenderBlitTest, ScaledQuadsBeyondTheCacheStayTrianglesWithoutStartingOver) {
  offscreen.renderer().SetPictureCache(false);
  auto sprite = Pattern(16, 16, 108, {1});
  for (int i = 0; i < 600; ++i) {
    // 3.75×, as the level's hearts: 60 pixels wide, each at its own fraction of a pixel (a slot each).
    const float x = static_cast<float>(i % 60) * 31 + 30 + static_cast<float>(i) / 600,
                y = static_cast<float>(i / 60) * 61 + 40;
    AddSprite(sprite, {(x - 960) / 108, (540 - y) / 108, 0}).transform().SetLocalScale({3.75f, 3.75f, 1});
  }
  const Difference d = DrawBothWays();
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(offscreen.Render(true));
    // About 280 slots fit in the page; the others are triangles, in a few batches (starting over
    // would draw all 600 into slots again).
    EXPECT_LE(offscreen.stats().geometryCalls, 10) << "frame " << frame;
    EXPECT_GE(offscreen.stats().copyCalls, 250) << "frame " << frame;
  }
}

// Untinted copies of half-transparent texels go through SDL's own alpha blitter, which rounds
// differently from its triangles (and from its tinted copies) by up to two steps in 255.
TEST_F(RenderBlitTest, UntintedSoftTexelsRoundWithinTwoSteps) {
  AddSprite(Pattern(5, 4, 12, {1, 0.5f, 0, 0.8f, 0.2f}), {-5, 3, 0});
  AddSprite(Pattern(150, 120, 108, {0.3f, 1, 0.7f}), {2, 0, 0});
  AddText({800, 120}, "Élève", Color::White()).SetShadow(Color::Black(), {2, -2});

  const Difference d = DrawBothWays();
  EXPECT_LE(d.largest, 2);
  EXPECT_GT(blitted.copyCalls, 2);
  EXPECT_EQ(blitted.geometryCalls, 0);
}

// SDL's software triangles sample wrong texels in quads this large; a copy puts every texel
// where it belongs.
TEST_F(RenderBlitTest, FullPicturePictureLandsTexelForTexel) {
  auto background = Pattern(1920, 1080, 108, {1});
  AddSprite(background, {0, 0, 0});
  ASSERT_TRUE(offscreen.Render(true));
  EXPECT_EQ(offscreen.stats().copyCalls, 1);
  Image picture;
  ASSERT_TRUE(offscreen.ReadPicture(picture));
  EXPECT_EQ(picture.rgba(), background->image().rgba());
}

TEST(BlitQuadTest, QuadsBecomeFillsAndCopiesOnlyWhenThePixelsAreTheSame) {
  // Corners bottom-left, top-left, top-right, bottom-right in picture pixels (y down); texel
  // coordinates of a 64 × 64 page, far edges one texel out as the renderer widens them.
  struct Case {
    const char* name;
    float x0, y0, x1, y1;  // left, top, right, bottom
    float s0, t0, s1, t1;  // texels at left/top and right/bottom
    bool plain;
    SDL_Color color;
    Kind kind;
    SDL_Rect dst, src;
  };
  const SDL_Color white{255, 255, 255, 255}, half{200, 100, 50, 128}, clear{255, 255, 255, 0};
  const Case cases[] = {
      {"plain, truncated like the triangles",
       10.7f,
       20.2f,
       30.2f,
       40.9f,
       0,
       0,
       0,
       0,
       true,
       half,
       Kind::Fill,
       {10, 20, 20, 20},
       {}},
      {"texel for texel", 10, 20, 26, 28, 4, 8, 21, 17, false, white, Kind::Copy, {10, 20, 16, 8}, {4, 8, 16, 8}},
      {"whole magnification", 10, 20, 42, 44, 4, 8, 9, 12, false, half, Kind::Copy, {10, 20, 32, 24}, {4, 8, 4, 3}},
      {"uneven magnification", 10, 20, 60, 37, 4, 4, 21, 21, false, white, Kind::ScaledTriangles, {}, {}},
      {"texel for texel across the edge",
       -5,
       -3,
       11,
       5,
       4,
       8,
       21,
       17,
       false,
       white,
       Kind::Copy,
       {-5, -3, 16, 8},
       {4, 8, 16, 8}},
      {"scaled across the edge", -6, 20, 26, 44, 4, 8, 9, 12, false, white, Kind::ScaledTriangles, {}, {}},
      {"mirrored", 26, 20, 10, 28, 4, 8, 21, 17, false, white, Kind::Triangles, {}, {}},
      {"upside down", 10, 28, 26, 20, 4, 8, 21, 17, false, white, Kind::Triangles, {}, {}},
      {"fully transparent", 10, 20, 26, 28, 4, 8, 21, 17, false, clear, Kind::Nothing, {}, {}},
      {"no width", 10.2f, 20, 10.9f, 28, 4, 8, 21, 17, false, white, Kind::Nothing, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float px[4] = {c.x0, c.x0, c.x1, c.x1}, py[4] = {c.y1, c.y0, c.y0, c.y1};
    const float s[4] = {c.s0, c.s0, c.s1, c.s1}, t[4] = {c.t1, c.t0, c.t0, c.t1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{px[i], py[i]}, c.color, {s[i] / 64, t[i] / 64}};
    const engine::BlitQuad q = engine::ClassifyQuad(v, c.plain, 64, 64, 1920, 1080);
    EXPECT_EQ(q.kind, c.kind);
    if (c.kind != Kind::Fill && c.kind != Kind::Copy) continue;
    EXPECT_TRUE(SDL_RectEquals(&q.dst, &c.dst)) << q.dst.x << " " << q.dst.y << " " << q.dst.w << " " << q.dst.h;
    if (c.kind == Kind::Copy) {
      EXPECT_TRUE(SDL_RectEquals(&q.src, &c.src)) << q.src.x << " " << q.src.y << " " << q.src.w << " " << q.src.h;
    }
  }
  // A corner of another colour, or a rotated quad, needs the triangles.
  SDL_Vertex v[4] = {
      {{10, 28}, white, {0, 0}}, {{10, 20}, white, {0, 0}}, {{26, 20}, white, {0, 0}}, {{26, 28}, half, {0, 0}}};
  EXPECT_EQ(engine::ClassifyQuad(v, true, 64, 64, 1920, 1080).kind, Kind::Triangles);
  v[3].color = white;
  v[1].position.x = 12;
  EXPECT_EQ(engine::ClassifyQuad(v, true, 64, 64, 1920, 1080).kind, Kind::Triangles);
}

// SDL steps through the source in truncated 16.16 fixed point: it picks the texel before where
// a pixel centre falls exactly on a texel edge, and drifts behind over long runs.
TEST(BlitQuadTest, ScaledCopiesMatchTheTrianglesOnlyWhereTheirStepsAgree) {
  struct Case {
    int src, dst;
    bool same;
  };
  const Case cases[] = {
      {16, 16, true}, {2, 18, true},   {5, 45, true},   {2, 6, true},   {16, 48, true},   {30, 1800, true},
      {2, 5, false},  {16, 50, false}, {36, 10, false}, {0, 10, false}, {7, 1900, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::CopyScalingMatchesTriangles(c.src, c.dst), c.same) << c.src << " → " << c.dst;
  }
}

}  // namespace
