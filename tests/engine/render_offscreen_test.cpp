#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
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

bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

::testing::AssertionResult PixelIs(const Image& image, int x, int y, Color expected) {
  Color c = image.GetPixel(x, y);
  if (Near(c, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << c.r << " " << c.g << " " << c.b
                                       << ", expected " << expected.r << " " << expected.g << " " << expected.b;
}

const Color kBackground{0, 0, 0.5f, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kMagenta{1, 0, 1, 1};

// Two rows of one pixel each: red on top, yellow below; 1 × 2 units at 1 pixel per unit.
engine::SpritePtr TwoRowSprite() {
  Image image(1, 2);
  image.SetPixel(0, 1, kRed);
  image.SetPixel(0, 0, kYellow);
  engine::SpriteSettings s;
  s.pixelsPerUnit = 1;
  s.filter = engine::FilterMode::Point;
  return engine::Sprite::Create(std::move(image), s);
}

class RenderOffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen.ok());
    auto& cameraObject = engine::CreateGameObject("camera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetBackgroundColor(kBackground);
    auto& canvasObject = engine::CreateGameObject("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvas = &canvasObject;
  }
  void TearDown() override { engine::ScreenFade::Set(Color::Black(), 0); }

  engine::UIImage& AddImage(engine::Vec2 position, engine::Vec2 size, Color color) {
    auto& o = canvas->CreateChild("image");
    auto& image = o.AddComponent<engine::UIImage>();
    o.transform().SetAnchors({0, 0}, {0, 0});
    o.transform().SetPivot({0, 0});
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta(size);
    image.SetColor(color);
    return image;
  }

  Image Draw() {
    EXPECT_TRUE(offscreen.Render(true));
    Image picture;
    EXPECT_TRUE(offscreen.ReadPicture(picture));
    return picture;
  }

  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(RenderOffscreenTest, WorldAndUiLandWhereTheCameraAndCanvasPutThem) {
  // At world (2, 1) the sprite's centre is 108 px per unit right of and above the picture centre.
  auto& sprite = engine::CreateGameObject("sprite").AddComponent<engine::SpriteRenderer>();
  sprite.transform().SetPosition({2, 1, 0});
  sprite.SetSprite(TwoRowSprite());
  AddImage({100, 50}, {200, 100}, kMagenta);

  Image picture = Draw();
  ASSERT_EQ(picture.width(), 1920);
  ASSERT_EQ(picture.height(), 1080);
  const int cx = 960 + 216, cy = 540 + 108;                 // y counted from the bottom
  EXPECT_TRUE(PixelIs(picture, cx, cy + 50, kRed));         // top row above the centre
  EXPECT_TRUE(PixelIs(picture, cx, cy - 50, kYellow));      // bottom row below it
  EXPECT_TRUE(PixelIs(picture, cx - 60, cy, kBackground));  // half a unit wide
  EXPECT_TRUE(PixelIs(picture, cx, cy + 112, kBackground));
  // The UI image from (100, 50) to (300, 150), origin bottom-left.
  EXPECT_TRUE(PixelIs(picture, 105, 55, kMagenta));
  EXPECT_TRUE(PixelIs(picture, 295, 145, kMagenta));
  EXPECT_TRUE(PixelIs(picture, 305, 100, kBackground));
  EXPECT_TRUE(PixelIs(picture, 200, 155, kBackground));
}

TEST_F(RenderOffscreenTest, UiDrawsOverTheWorldAndOrderInLayerWins) {
  auto& top = engine::CreateGameObject("top").AddComponent<engine::SpriteRenderer>();
  top.SetSprite(TwoRowSprite());
  top.SetColor(kGreen);
  top.SetSortingOrder(1);
  auto& below = engine::CreateGameObject("below").AddComponent<engine::SpriteRenderer>();
  below.SetSprite(TwoRowSprite());  // created later, but a lower order
  AddImage({960, 540}, {300, 300}, kMagenta);

  Image picture = Draw();
  // The green tint turns the top sprite's yellow row green and its red row black.
  EXPECT_TRUE(PixelIs(picture, 930, 500, kGreen));
  EXPECT_TRUE(PixelIs(picture, 930, 600, Color::Black()));
  EXPECT_TRUE(PixelIs(picture, 1000, 600, kMagenta));  // the canvas covers the world
}

TEST_F(RenderOffscreenTest, FadeCoversTheWorldButNotTheCanvas) {
  auto& sprite = engine::CreateGameObject("sprite").AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(TwoRowSprite());
  AddImage({100, 100}, {100, 100}, kMagenta);
  engine::ScreenFade::Set(Color::Black(), 1);
  Image picture = Draw();
  EXPECT_TRUE(PixelIs(picture, 960, 560, Color::Black()));
  EXPECT_TRUE(PixelIs(picture, 10, 10, Color::Black()));
  EXPECT_TRUE(PixelIs(picture, 150, 150, kMagenta));
  engine::ScreenFade::Set(Color::Black(), 0.5f);
  picture = Draw();
  EXPECT_TRUE(PixelIs(picture, 10, 10, {0, 0, 0.25f, 1}));
}

TEST_F(RenderOffscreenTest, TextIsDrawnInsideItsRectangle) {
  auto& o = canvas->CreateChild("label");
  auto& text = o.AddComponent<engine::UIText>();
  o.transform().SetAnchors({0, 0}, {0, 0});
  o.transform().SetPivot({0, 0});
  o.transform().SetAnchoredPosition({400, 300});
  o.transform().SetSizeDelta({600, 200});
  text.SetFontSize(120);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetText("Élève");
  text.SetColor(Color::White());

  Image picture = Draw();
  int inside = 0, outside = 0;
  for (int y = 250; y < 550; ++y) {
    for (int x = 300; x < 1100; ++x) {
      if (picture.GetPixel(x, y).g < 0.9f) continue;  // white ink only
      bool in = x >= 400 && x < 1000 && y >= 300 && y < 500;
      (in ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 2000);
  EXPECT_EQ(outside, 0);
  // The accents show: ink above the capitals' height (the baseline sits at 358 for a
  // 120-pixel face centred in the rectangle, capitals end near 446).
  int accent = 0;
  for (int y = 452; y < 470; ++y) {
    for (int x = 400; x < 1000; ++x) accent += picture.GetPixel(x, y).g > 0.9f ? 1 : 0;
  }
  EXPECT_GT(accent, 20);

  // A shadow is a darker copy of the ink, offset down and right.
  text.SetShadow(Color::Black(), {6, -6});
  picture = Draw();
  int shadow = 0;
  for (int y = 280; y < 520; ++y) {
    for (int x = 380; x < 1020; ++x) shadow += Near(picture.GetPixel(x, y), Color::Black()) ? 1 : 0;
  }
  EXPECT_GT(shadow, 500);
}

TEST_F(RenderOffscreenTest, UnchangedFramesAreSkippedAndWarmFramesGrowNothing) {
  auto sprite = TwoRowSprite();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      auto& cell = engine::CreateGameObject("cell").AddComponent<engine::SpriteRenderer>();
      cell.SetSprite(sprite);
      cell.transform().SetPosition({x * 0.4f - 4, y * 0.4f - 4, 0});
      cell.transform().SetLocalScale({0.3f, 0.15f, 1});
    }
  }
  for (int i = 0; i < 40; ++i) {
    auto& o = canvas->CreateChild("clue");
    o.AddComponent<engine::UIText>().SetText(std::to_string(i % 20 + 1));
    o.transform().SetAnchoredPosition({i * 20.0f - 400, 400});
    o.transform().SetSizeDelta({40, 40});
  }
  AddImage({0, 0}, {100, 100}, kMagenta);

  ASSERT_TRUE(offscreen.Render());
  const engine::RenderStats first = offscreen.stats();
  EXPECT_GT(first.uploads, 0);
  EXPECT_LE(first.drawCalls, 3);  // sprites, glyph page, and the plain image on the glyph page

  EXPECT_FALSE(offscreen.Render());
  EXPECT_EQ(offscreen.stats().drawCalls, 0);
  EXPECT_EQ(offscreen.stats().clears, 0);

  canvas->child(0)->GetComponent<engine::UIText>()->SetText("7");
  ASSERT_TRUE(offscreen.Render());
  const engine::RenderStats warm = offscreen.stats();
  EXPECT_EQ(warm.drawCalls, first.drawCalls);
  EXPECT_EQ(warm.uploads, 0);
  EXPECT_EQ(warm.growths, 0);
}

// A textured mesh (not quads) samples every texel its uvs cover, each over an equal share of the
// mesh: six coloured columns stretched over six units show six columns of one unit each.
TEST_F(RenderOffscreenTest, TexturedMeshesShowEveryTexelTheirUvsCover) {
  const Color columns[6] = {kRed, kGreen, {0, 0, 1, 1}, kYellow, {0, 1, 1, 1}, kMagenta};
  Image image(6, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) image.SetPixel(x, y, columns[x]);
  }
  engine::SpriteSettings settings;
  settings.filter = engine::FilterMode::Point;
  auto mesh = std::make_shared<engine::Mesh>();
  // One triangle with its own vertices, one sharing two of them: both must sample alike.
  const engine::Vec3 vertices[5] = {{-3, -1, 0}, {-3, 1, 0}, {3, 1, 0}, {3, -1, 0}, {-3, -1, 0}};
  const engine::Vec2 uvs[5] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const int triangles[6] = {0, 1, 2, 4, 2, 3};
  mesh->SetVertices(vertices);
  mesh->SetUVs(uvs);
  mesh->SetTriangles(triangles);
  auto& renderer = engine::CreateGameObject("mesh").AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSprite(engine::Sprite::Create(std::move(image), settings));
  Image picture = Draw();
  // 108 pixels per unit around the picture's centre (960, 540).
  for (int column = 0; column < 6; ++column) {
    for (int y : {500, 580}) {
      EXPECT_TRUE(PixelIs(picture, 960 - 324 + 108 * column + 10, y, columns[column])) << "column " << column;
      EXPECT_TRUE(PixelIs(picture, 960 - 324 + 108 * column + 97, y, columns[column])) << "column " << column;
    }
  }
}

}  // namespace
