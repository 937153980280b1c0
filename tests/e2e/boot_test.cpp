/*
 * Starts the built game as a separate process with various command lines and judges it from
 * outside, by exit code, printed text and one screenshot. The exit codes tell the cases apart: 0
 * for a normal run, 2 for a refused command line, 1 for missing game files. Runs that get as far
 * as loading keep their data under a TempFolder of their own, so no test sees another's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "e2e_support.h"
#include "engine/image.h"

namespace {

TEST(Boot, LogsEveryStepInOrderAndDrawsTheTitle) {
  std::string dir = TempFolder("boot");
  std::string shot = dir + "/title.png";
  // The screenshot is asked for at frame 60, the last of the run; the fixed step makes that about
  // one second of game time on a fast or slow machine.
  GameRun run = RunGame({"--headless", "--frames", "60", "--fixed-dt", "0.0166667", "--seed", "7", "--data-dir",
                         dir + "/data", "--screenshot", "60:" + shot});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  int at = 0;
  // The map and level scenes are built once the title is on screen.
  for (const char* step : {"Loaded global scene (", "Loaded title scene (", "Loaded level descriptions (",
                           "Loading took ", "Title shown after ", "Loaded map scene (", "Loaded level scene ("}) {
    int line = FindLine(run, step, at);
    ASSERT_GE(line, 0) << "missing or out of order: " << step << "\n" << run.output;
    // The next search starts behind this hit, so a step logged too early is not found and FindLine
    // returns -1.
    at = line + 1;
  }

  auto image = engine::Image::LoadPng(shot);
  ASSERT_TRUE(image.has_value()) << run.output;
  EXPECT_EQ(image->width(), 1920);
  EXPECT_EQ(image->height(), 1080);
  // A drawn title has a background, the name in real type (anti-aliased edges) and a menu: many
  // distinct colours. A blank or single-colour picture has one or two.
  std::set<std::tuple<int, int, int>> colours;
  // Every third pixel each way gives 640 × 360 samples, a ninth of the reads.
  for (int y = 0; y < image->height(); y += 3) {
    for (int x = 0; x < image->width(); x += 3) {
      engine::Color c = image->GetPixel(x, y);
      colours.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
    }
  }
  EXPECT_GT(colours.size(), 20u);
}

TEST(CommandLine, RefusesUnknownOptionsAndBadValues) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--frames", "x"}, {"--fixed-dt", "-1"}, {"--screenshot", "nothing"}}) {
    GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << "\n" << run.output;
    EXPECT_NE(run.output.find("usage"), std::string::npos) << run.output;
  }
}

TEST(CommandLine, PrintsTheVersion) {
  GameRun run = RunGame({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Gridbound 0.1"), std::string::npos) << run.output;
}

}  // namespace

namespace {

// An existing but empty folder yields the list of missing files, a folder that was never created
// yields "cannot be found".
TEST(Assets, TheGameRefusesToStartWithoutItsFilesAndSaysWhatIsMissing) {
  std::string dir = TempFolder("assets-missing");
  std::filesystem::create_directories(dir + "/empty");
  GameRun incomplete = RunGame({"--headless", "--frames", "5", "--assets", dir + "/empty", "--data-dir", dir + "/d"});
  EXPECT_EQ(incomplete.exitCode, 1) << incomplete.output;
  EXPECT_NE(incomplete.output.find("descriptionRegistry, Tweak, Items/ItemDB missing"), std::string::npos)
      << incomplete.output;

  GameRun absent = RunGame({"--headless", "--frames", "5", "--assets", dir + "/nowhere", "--data-dir", dir + "/d"});
  EXPECT_EQ(absent.exitCode, 1) << absent.output;
  EXPECT_NE(absent.output.find("cannot be found"), std::string::npos) << absent.output;
}

TEST(Assets, TheBuiltGameRunsFromAnyFolder) {
  std::string dir = TempFolder("assets-cwd");
  RunOptions options;
  // From the root folder a path relative to the build or source folder would not resolve, so the
  // game has to locate its files by itself.
  options.workingDir = "/";
  GameRun run = RunGame({"--headless", "--frames", "5", "--data-dir", dir + "/d"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Game files: "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

}  // namespace
