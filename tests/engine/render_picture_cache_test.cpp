// The software renderer starts a frame from the kept picture of the unchanged start of the draw
// list. Whatever changes, where ever in the list, the picture must be the one a full draw makes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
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

// Builds a test picture whose neighbouring pixels differ in every colour channel, so a copy
// shifted by one pixel shows up in the comparison. Pixel (1, 0) gets red 53, green 29, blue 47 out
// of 255. Where x + y divides by 3 the pixel is fully transparent, so what lies under the sprite
// counts too.
engine::SpritePtr Pattern(int width, int height, float pixelsPerUnit) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.SetPixel(x, y,
                     {((x * 53 + y * 17) % 256) / 255.0f, ((x * 29 + y * 71) % 256) / 255.0f,
                      ((x * 7 + y * 113 + 40) % 256) / 255.0f, (x + y) % 3 == 0 ? 0.0f : 1.0f});
    }
  }
  engine::SpriteSettings s;
  s.pixelsPerUnit = pixelsPerUnit;
  return engine::Sprite::Create(std::move(image), s);
}

// Two renderers draw one shared scene: `cached` may reuse its kept picture, `full` draws the whole
// list each time and serves as the reference. The tests change the scene through the pointers set
// in SetUp, then compare the two results.
class RenderPictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cached.ok());
    ASSERT_TRUE(full.ok());
    // Without this both renderers could reuse a picture and the comparison would prove nothing.
    full.renderer().SetPictureCache(false);
    auto& cameraObject = engine::CreateGameObject("camera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.2f, 0.3f, 0.35f, 1});
    auto& canvasObject = engine::CreateGameObject("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    canvas = &canvasObject;

    // The creation order below matters: the tests count cached items by their place in the draw
    // list, and the bar has to be its last item.
    auto& ground = engine::CreateGameObject("ground").AddComponent<engine::SpriteRenderer>();
    ground.SetSprite(Pattern(120, 60, 12));
    ground.transform().SetPosition({0, -1, 0});
    // The panel is see-through, so a wrong ground beneath it changes its pixels as well.
    panel = &AddImage("panel", {100, 100}, {600, 300}, {0.1f, 0.1f, 0.2f, 0.8f});
    label = &AddText("label", {120, 300}, "Or : 1234");
    // 32 pixels stretched to 157 is not a whole factor, so the scaled sprite must round the same
    // way in both pictures.
    monster = &AddImage("monster", {900, 400}, {157, 157}, Color::White(), Pattern(32, 32, 100));
    bar = &AddImage("bar", {900, 380}, {150, 12}, {0.9f, 0.2f, 0.1f, 1});
  }
  // The fade is static state and would otherwise carry over into the next test.
  void TearDown() override { engine::ScreenFade::Set(Color::Black(), 0); }

  // Anchors and pivot at zero make the position the bottom-left corner, counted from the canvas's
  // own: the bar at (900, 380) sized 150 × 12 covers x 900 to 1050 and y 380 to 392.
  engine::UIImage& AddImage(const char* name, Vec2 position, Vec2 size, Color color,
                            const engine::SpritePtr& sprite = nullptr) {
    auto& o = canvas->CreateChild(name);
    auto& image = o.AddComponent<engine::UIImage>();
    o.transform().SetAnchors({0, 0}, {0, 0});
    o.transform().SetPivot({0, 0});
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta(size);
    image.SetColor(color);
    if (sprite) image.SetSprite(sprite);
    return image;
  }

  engine::UIText& AddText(const char* name, Vec2 position, const char* text) {
    auto& o = canvas->CreateChild(name);
    auto& t = o.AddComponent<engine::UIText>();
    o.transform().SetAnchors({0, 0}, {0, 0});
    o.transform().SetPivot({0, 0});
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta({500, 80});
    t.SetFontSize(40);
    t.SetText(text);
    t.SetShadow({0, 0, 0, 0.7f}, {3, -3});
    return t;
  }

  // Draws a frame both ways; true when the pictures are the same. `stats` keeps the cached one's.
  ::testing::AssertionResult SamePicture() {
    // Passing true forces a frame even when nothing changed; otherwise the still frames would be
    // skipped and there would be no picture to compare.
    Image a, b;
    if (!cached.Render(true) || !cached.ReadPicture(a)) return ::testing::AssertionFailure() << "no cached frame";
    stats = cached.stats();
    if (!full.Render(true) || !full.ReadPicture(b)) return ::testing::AssertionFailure() << "no full frame";
    int differing = 0;
    for (size_t i = 0; i < a.rgba().size(); i += 4) {
      for (size_t c = 0; c < 4; ++c) {
        // The comparison is exact, with no tolerance. Leaving at the first differing channel
        // counts pixels rather than channels.
        if (a.rgba()[i + c] != b.rgba()[i + c]) {
          ++differing;
          break;
        }
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
  }

  // A few frames in a row with `change` before each; every one must match the full draw.
  void Frames(const char* name, int count, const std::function<void(int)>& change) {
    // A failed assertion in here ends only this group of frames; the calling test goes on with its
    // next one. Afterwards `stats` describes the last frame drawn.
    SCOPED_TRACE(name);
    for (int i = 0; i < count; ++i) {
      change(i);
      ASSERT_TRUE(SamePicture()) << "frame " << i;
    }
  }

  // Declared before the renderers, so it is built before them and destroyed after them.
  engine::Engine engine;
  engine::OffscreenRenderer cached, full;
  engine::RenderStats stats;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::UIImage* panel = nullptr;
  engine::UIImage* monster = nullptr;
  engine::UIImage* bar = nullptr;
  engine::UIText* label = nullptr;
};

TEST_F(RenderPictureCacheTest, EveryFrameIsTheFullDrawsPicture) {
  Frames("still", 6, [](int) {});
  // Nothing moved: the whole list comes with one copy.
  EXPECT_EQ(stats.cachedItems, 6);  // the clear, the ground, the panel, the label, the monster, the bar
  EXPECT_LE(stats.copyCalls + stats.fillCalls + stats.geometryCalls, 1);

  // The bar shrinks from 150 to 101 in steps of 7, so each frame must also uncover what the wider
  // bar hid.
  Frames("the last item changes every frame", 8, [&](int i) {
    bar->transform().SetSizeDelta({150.0f - static_cast<float>(i) * 7, 12});
  });
  EXPECT_EQ(stats.cachedItems, 5);  // everything before the bar

  // The label is fourth in the list. Three unchanged items precede it, yet the expected count is
  // 0: the kept picture already contains the old label, so this frame cannot start from it.
  Frames("a cached item changes", 1, [&](int) { label->SetText("Or : 99"); });
  EXPECT_EQ(stats.cachedItems, 0);
  Frames("then stays", 5, [](int) {});
  EXPECT_GT(stats.cachedItems, 0);

  // The string stays the same here, so comparing texts alone would miss both changes.
  Frames("a cached text changes colour, then its shadow", 2, [&](int i) {
    if (i == 0) label->SetColor({1, 0.8f, 0.2f, 1});
    if (i == 1) label->SetShadow({0.3f, 0, 0, 0.7f}, {3, -3});
  });
  Frames("the first item changes", 2, [&](int i) {
    camera->SetBackgroundColor({0.1f * static_cast<float>(i), 0, 0, 1});
  });
  // The monster is missing in frame 0 and back from frame 1 on, so this covers an item leaving the
  // middle of the list and one returning there.
  Frames("a cached item goes away", 4, [&](int i) { monster->gameObject().SetActive(i != 0); });
  Frames("an item comes at the end", 4, [&](int i) {
    if (i == 0) AddImage("toast", {40, 900}, {300, 60}, {1, 1, 1, 0.5f});
  });
  // The fade lies between world and canvas, so each new strength, from 0.2 to 0.6, changes the
  // list in its middle.
  Frames("the screen fades", 5,
         [&](int i) { engine::ScreenFade::Set(Color::Black(), 0.2f + 0.1f * static_cast<float>(i)); });
  Frames("the fade stays", 5, [](int) {});
  EXPECT_GT(stats.cachedItems, 0);
}

TEST_F(RenderPictureCacheTest, ARendererResetDropsTheCachedPicture) {
  Frames("still", 6, [](int) {});
  ASSERT_GT(stats.cachedItems, 0);
  // After a targets reset the contents of render targets are lost; after a device reset the
  // textures themselves must be made again. A kept picture survives neither.
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SCOPED_TRACE(type);
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
    // Nothing in the test polls the queue after the push, so the renderer has to notice the event
    // by itself.
    EXPECT_TRUE(cached.renderer().needsRedraw());
    ASSERT_TRUE(SamePicture());
    EXPECT_EQ(stats.cachedItems, 0);
    // These frames also build up a kept picture again, which the second event type needs in order
    // to have something to drop.
    Frames("after", 5, [](int) {});
    EXPECT_GT(stats.cachedItems, 0);
  }
}

}  // namespace
