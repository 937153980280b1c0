/*
 * Runs the whole application headless on a small scene built in code, then checks exit codes,
 * frame counts, log lines and pixels of the written picture. The fixture registers the scene
 * builder and fills a config; a test adjusts the config and hands it to an App, which builds the
 * scene by name and runs its frames. A probe component reports back through file-level counters,
 * which outlive a test and are therefore reset in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;

int g_updates = 0;
int g_quits = 0;
// Update count at which the probe asks to quit; -1 can't match, because the count is at least 1
// when compared.
int g_quitAfter = -1;

class FrameProbe : public engine::Component {
 protected:
  void Update() override {
    ++g_updates;
    if (g_updates == g_quitAfter) engine::Engine::RequestQuit();
  }
  void OnApplicationQuit() override { ++g_quits; }
};

const Color kSky{0.2f, 0.4f, 0.6f, 1};
const Color kPanel{0.9f, 0.8f, 0.2f, 1};

void BuildSmokeScene(engine::Scene& scene) {
  auto& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(kSky);
  cameraObject.AddComponent<FrameProbe>();

  // A 5 × 5 block of hearts inside a sliced frame, left of the centre.
  auto& board = scene.CreateGameObject("Board");
  board.transform().SetPosition({-3, 0, 0});
  auto& frame = board.CreateChild("Frame").AddComponent<engine::SpriteRenderer>();
  frame.SetSprite(engine::SpriteLibrary::Get("Sprites/Samples/frame"));
  frame.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  frame.SetSize({5.4f, 5.4f});
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      auto& cell = board.CreateChild("Cell").AddComponent<engine::SpriteRenderer>();
      cell.SetSprite(engine::SpriteLibrary::Get("Sprites/Samples/heart"));
      cell.SetSortingOrder(1);
      // Centres the grid on the board: x runs from -2 to 2 and y, lowered by 0.4, from -2.4 to
      // 1.6.
      cell.transform().SetLocalPosition({(x - 2) * 1.0f, (y - 2) * 1.0f - 0.4f, 0});
      cell.transform().SetLocalScale({0.8f, 0.8f, 1});
    }
  }

  auto& canvasObject = scene.CreateGameObject("Canvas");
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  auto& panelObject = canvasObject.CreateChild("Panel");
  auto& panel = panelObject.AddComponent<engine::UIImage>();
  panel.SetColor(kPanel);
  // Components wake after the scene is built: lay out as a rectangle from the start.
  panelObject.transform().SetIsRect(true);
  // Anchor and pivot share the bottom-right corner, so on a 1920 × 1080 canvas the panel spans x
  // 1120 to 1820 and y 100 to 400, counted from the bottom. The pixel checks rely on these
  // numbers.
  panelObject.transform().SetAnchors({1, 0}, {1, 0});
  panelObject.transform().SetPivot({1, 0});
  panelObject.transform().SetAnchoredPosition({-100, 100});
  panelObject.transform().SetSizeDelta({700, 300});
  auto& labelObject = panelObject.CreateChild("Label");
  auto& label = labelObject.AddComponent<engine::UIText>();
  labelObject.transform().SetIsRect(true);
  labelObject.transform().SetAnchors({0, 0}, {1, 1});
  labelObject.transform().SetAnchoredPosition({0, 0});
  // With stretched anchors the size is the parent's plus this delta: 700 - 40 by 300 - 40 gives
  // 660 × 260.
  labelObject.transform().SetSizeDelta({-40, -40});
  label.SetText("Niveau N°1 : réussi !\nÀ bientôt, élève.");
  label.SetFontSize(56);
  label.SetFontFace(engine::FontFace::Bold);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor({0.15f, 0.1f, 0.05f, 1});
  label.SetShadow({1, 1, 1, 0.6f}, {2, -2});
}

class AppSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterBuilder("AppSmokeTest", BuildSmokeScene);
    g_updates = g_quits = 0;
    g_quitAfter = -1;
    config.headless = true;
    config.fixedDeltaTime = 1.0f / 60.0f;
    config.startScene = "AppSmokeTest";
  }
  engine::AppConfig config;
};

bool Near(Color a, Color b) {
  // Alpha is left out. The tolerance of 0.02 is about five steps of an 8-bit channel, enough for
  // rounding in the PNG.
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

TEST_F(AppSmokeTest, RunsHeadlessFramesAndWritesTheScreenshot) {
  const std::string file = ::testing::TempDir() + "gridbound_app_smoke.png";
  // A picture left by an earlier run would let the checks pass without a new one being written.
  std::remove(file.c_str());
  config.frames = 3;
  config.screenshots = {{2, file}};
  engine::LogCapture log;
  EXPECT_EQ(engine::App(config).Run(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Screenshot written: " + file), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(g_updates, 3);
  EXPECT_EQ(g_quits, 1);

  auto picture = engine::Image::LoadPng(file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width(), 1920);
  ASSERT_EQ(picture->height(), 1080);
  // GetPixel counts y from the bottom: y = 1000 is above the panel's top at 400. The other sky
  // probe, x = 1000, lies between the board's right edge near 928 and the panel's left edge at
  // 1120.
  EXPECT_TRUE(Near(picture->GetPixel(1800, 1000), kSky));
  EXPECT_TRUE(Near(picture->GetPixel(1810, 110), kPanel));  // panel corner, bottom-right
  EXPECT_TRUE(Near(picture->GetPixel(1000, 110), kSky));
  // Dark ink of the label somewhere in the panel's middle band.
  int ink = 0;
  for (int y = 200; y < 300; y += 4) {
    // Samples 25 rows of 640 pixels. The panel's red is 0.9 and the text's 0.15, so a limit of 0.3
    // counts text and skips the background.
    for (int x = 1150; x < 1790; ++x) ink += picture->GetPixel(x, y).r < 0.3f ? 1 : 0;
  }
  EXPECT_GT(ink, 200);
  // The frame's dark outer ring at the left edge of the board: x = 960 - 3 × 108 - 2.7 × 108.
  EXPECT_TRUE(Near(picture->GetPixel(960 - 324 - 290, 540), {0x3a / 255.0f, 0x2a / 255.0f, 0x1a / 255.0f, 1}));
}

TEST_F(AppSmokeTest, GameQuitRequestEndsTheLoopAfterThatFrame) {
  config.frames = 100;
  g_quitAfter = 2;
  EXPECT_EQ(engine::App(config).Run(), 0);
  EXPECT_EQ(g_updates, 2);
  EXPECT_EQ(g_quits, 1);
}

TEST_F(AppSmokeTest, StartFailuresEndWithTheirExitCodes) {
  {
    engine::LogCapture log;
    config.startScene = "NoSuchScene";
    config.frames = 1;
    EXPECT_EQ(engine::App(config).Run(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Scene \"NoSuchScene\" does not exist."), 1);
  }
  // The valid scene is put back so that the missing script is the only reason to fail.
  config.startScene = "AppSmokeTest";
  config.scriptFile = ::testing::TempDir() + "gridbound_no_such_script.txt";
  EXPECT_EQ(engine::App(config).Run(), 2);
  EXPECT_EQ(g_updates, 0);
}

}  // namespace
