#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e_support.h"

namespace {

TEST(Level, TheCoinIsSolvedWithKeysAndMouseAndTheSaveMarksItDone) {
  const std::string dir = TempFolder("solve-coin");
  GameRun run = RunGame({"--headless", "--frames", "1760", "--fixed-dt", "0.0166667", "--seed", "7", "--data-dir",
                         dir + "/data", "--script", std::string(GRIDBOUND_E2E_DIR) + "/scripts/solve_coin.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  // The script's mouse positions assume this layout.
  ASSERT_EQ(CountLines(run, "Grid 5×5: cells of 100 px, bottom-left corner at (795, 957)"), 1) << run.output;
  EXPECT_EQ(CountLines(run, "Level \"5x5_coin\" won."), 1) << run.output;
  // Title, intro, map, level, and the confirm after the win back to the map.
  EXPECT_EQ(CountLines(run, "State change took "), 5) << run.output;
  const std::string save = ReadFile(dir + "/data/save.json");
  EXPECT_NE(save.find("\"id\":\"5x5_coin\",\"done\":true"), std::string::npos) << save;
  // The chest's first opening: the starting 30 gold and 25 more.
  EXPECT_NE(save.find("\"gold\":55"), std::string::npos) << save;
}

TEST(Level, AMonsterLevelIsLostByWrongFillsAndRetried) {
  const std::string dir = TempFolder("lose-retry");
  // The second level opens once the coin is done: a game that has done it, standing on it.
  std::filesystem::create_directories(dir + "/data");
  std::ofstream(dir + "/data/save.json")
      << R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":2},"version":2,"gender":1,)"
      << R"("levels":[{"id":"5x5_coin","done":true,"rank":0}],"items":{"_items":[],"_capacity":5},"rewards":[],)"
      << R"("gold":30,"numMistakes":0,"numBeaten":0})";
  GameRun run = RunGame({"--headless", "--frames", "1600", "--fixed-dt", "0.0166667", "--seed", "7", "--data-dir",
                         dir + "/data", "--script", std::string(GRIDBOUND_E2E_DIR) + "/scripts/lose_and_retry.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  EXPECT_EQ(CountLines(run, "Level \"5x5_h_for_hero\" lost."), 1) << run.output;
  EXPECT_EQ(CountLines(run, "Level \"5x5_h_for_hero\" started."), 2) << "retried\n" << run.output;
  const std::string save = ReadFile(dir + "/data/save.json");
  EXPECT_NE(save.find("\"numBeaten\":1"), std::string::npos) << save;
  EXPECT_EQ(save.find("\"id\":\"5x5_h_for_hero\",\"done\":true"), std::string::npos) << save;
}

}  // namespace
