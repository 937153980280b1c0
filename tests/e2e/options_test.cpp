/*
 * Runs the game twice on one data folder and compares screenshots to check that a chosen language
 * outlives a restart. The first run is scripted and captured before and after the choice, which it
 * must also leave in the save. The second has no script, so its French title has to come from what
 * the first one stored.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "e2e_support.h"
#include "engine/image.h"

namespace {

// Pixels that differ between two pictures of one size (-1 when they cannot be compared).
int DifferentPixels(const std::string& a, const std::string& b) {
  auto first = engine::Image::LoadPng(a);
  auto second = engine::Image::LoadPng(b);
  if (!first || !second || first->width() != second->width() || first->height() != second->height()) return -1;
  int different = 0;
  for (size_t i = 0; i < first->rgba().size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      if (first->rgba()[i + c] != second->rgba()[i + c]) {
        ++different;
        // One differing channel settles the pixel, so it counts once however many of its four
        // bytes differ.
        break;
      }
    }
  }
  return different;
}

TEST(Options, TheLanguageChosenOnTheOptionsScreenIsTheOneTheNextStartShows) {
  // The first start follows the system's language: English here.
  setenv("LANG", "en_GB.UTF-8", 1);
  // LC_ALL and LC_MESSAGES rank above LANG in POSIX locale lookup, so values inherited from the
  // machine would hide the English set here.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  const std::string dir = TempFolder("options");
  const std::string data = dir + "/data";
  const std::string english = dir + "/english.png", french = dir + "/french.png", restarted = dir + "/restart.png";
  GameRun first = RunGame({"--headless", "--frames", "400", "--fixed-dt", "0.0166667", "--data-dir", data, "--script",
                           std::string(GRIDBOUND_E2E_DIR) + "/scripts/options_language.txt", "--screenshot",
                           "190:" + english, "--screenshot", "390:" + french});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find("[warning]"), std::string::npos) << first.output;
  const std::string save = ReadFile(data + "/save.json");
  EXPECT_NE(save.find("Options_Lang"), std::string::npos) << save;
  EXPECT_NE(save.find("\"French\""), std::string::npos) << save;

  GameRun second = RunGame({"--headless", "--frames", "200", "--fixed-dt", "0.0166667", "--data-dir", data,
                            "--screenshot", "190:" + restarted});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The restarted title is the French one of the first run, not the English one.
  EXPECT_EQ(DifferentPixels(restarted, french), 0);
  // Guards the check above: had the choice changed nothing on screen, all three pictures would
  // match and the zero would prove nothing.
  EXPECT_GT(DifferentPixels(restarted, english), 1000);
}

}  // namespace
