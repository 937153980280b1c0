#include <gtest/gtest.h>

#include <cmath>

#include "e2e_support.h"
#include "engine/image.h"

namespace {

// The selected menu button's colour (the UI builder's "selected" tint), within rounding.
bool IsSelectedButtonColour(const engine::Image& image, int x, int yFromTop) {
  engine::Color c = image.GetPixel(x, image.height() - 1 - yFromTop);
  return std::fabs(c.r - 0.72f) < 0.04f && std::fabs(c.g - 0.36f) < 0.04f && std::fabs(c.b - 0.08f) < 0.04f;
}

TEST(Pad, AScriptedGamepadDrivesTheTitleMenuIntoANewGame) {
  std::string dir = TempFolder("pad");
  std::string panel = dir + "/panel.png";
  std::string title = dir + "/title.png";
  GameRun run = RunGame({"--headless", "--frames", "860", "--fixed-dt", "0.0166667", "--data-dir", dir + "/data",
                         "--script", std::string(GRIDBOUND_E2E_DIR) + "/scripts/title_by_pad.txt", "--screenshot",
                         "300:" + panel, "--screenshot", "375:" + title});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;

  // Frame 300: the options screen is open with its sound row selected (its left end, 250 px
  // below the top of the picture's middle, before the row's name).
  auto shot = engine::Image::LoadPng(panel);
  ASSERT_TRUE(shot.has_value());
  EXPECT_TRUE(IsSelectedButtonColour(*shot, 440, 280)) << "the options screen's sound row";
  // Frame 375: closed again with B; the selection went back to Options, then up once to How to play.
  auto back = engine::Image::LoadPng(title);
  ASSERT_TRUE(back.has_value());
  const int menuX = static_cast<int>(0.71f * 1920) - 220;  // left of the label
  EXPECT_TRUE(IsSelectedButtonColour(*back, menuX, 540 - (240 - 190) + 116)) << "How to play selected";
  EXPECT_FALSE(IsSelectedButtonColour(*back, 440, 280)) << "the options screen is gone";

  // Play, the story, then the hero: title → intro → map, and a new game written with the boy.
  int switches = 0;
  for (const auto& line : run.lines) switches += line.find("State change took ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(switches, 3) << run.output;
  std::string save = ReadFile(dir + "/data/save.json");
  EXPECT_NE(save.find("\"gender\":1"), std::string::npos) << save;
}

}  // namespace
