#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e_support.h"

namespace {

// Seed 3 makes the level's first roll drop a half heart on row 0; the script finds that row,
// opens the inventory and uses it (see the script's notes).
TEST(Items, ADroppedItemIsLootedByFindingItsLineAndUsedFromTheInventory) {
  const std::string dir = TempFolder("loot-and-use");
  // The second level opens once the coin is done: a game that has done it, standing on it.
  std::filesystem::create_directories(dir + "/data");
  std::ofstream(dir + "/data/save.json")
      << R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":2},"version":2,"gender":1,)"
      << R"("levels":[{"id":"5x5_coin","done":true,"rank":0}],"items":{"_items":[],"_capacity":5},"rewards":[],)"
      << R"("gold":30,"numMistakes":0,"numBeaten":0})";
  GameRun run = RunGame({"--headless", "--frames", "2180", "--fixed-dt", "0.0166667", "--seed", "3", "--data-dir",
                         dir + "/data", "--script", std::string(GRIDBOUND_E2E_DIR) + "/scripts/loot_and_use.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  const int fell = FindLine(run, "HeartHalf fell on row 0.");
  const int looted = FindLine(run, "HeartHalf went into the inventory.");
  const int used = FindLine(run, "HeartHalf used.");
  ASSERT_GE(fell, 0) << run.output;
  ASSERT_GT(looted, fell) << run.output;
  ASSERT_GT(used, looted) << run.output;
  EXPECT_EQ(CountLines(run, " used."), 1) << run.output;
  // The save was written when the game quit: the half heart is spent.
  std::ifstream in(dir + "/data/save.json");
  std::stringstream save;
  save << in.rdbuf();
  EXPECT_NE(save.str().find("\"items\":{\"_items\":[],\"_capacity\":5}"), std::string::npos) << save.str();
}

}  // namespace
