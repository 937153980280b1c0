#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace {

// A new game walks to the first level and wins it; the level after it is then walkable (the
// hero walks there and plays it); the save keeps where he stands, and a restarted game continues
// on that very waypoint.
TEST(Map, TheFirstLevelWonOpensTheNextAndARestartContinuesWhereTheHeroStood) {
  const std::string dir = TempFolder("map-first-level");
  const std::string scripts = std::string(GRIDBOUND_E2E_DIR) + "/scripts/";
  GameRun first = RunGame({"--headless", "--frames", "2270", "--fixed-dt", "0.0166667", "--seed", "7", "--data-dir",
                           dir + "/data", "--script", scripts + "map_first_level.txt"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find("[warning]"), std::string::npos) << first.output;
  EXPECT_EQ(CountLines(first, "Level \"5x5_coin\" won."), 1) << first.output;
  EXPECT_EQ(CountLines(first, "Level \"5x5_h_for_hero\" started."), 1) << "the next level opened\n" << first.output;
  const std::string save = ReadFile(dir + "/data/save.json");
  EXPECT_NE(save.find("\"id\":\"5x5_coin\",\"done\":true"), std::string::npos) << save;
  // The second level's waypoint: home, teleporter, coin, shop, then the "H".
  EXPECT_NE(save.find("\"map\":{\"currentWaypointIndex\":4}"), std::string::npos) << save;

  GameRun again = RunGame({"--headless", "--frames", "420", "--fixed-dt", "0.0166667", "--seed", "7", "--data-dir",
                           dir + "/data", "--script", scripts + "continue_on_waypoint.txt"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output.find("[warning]"), std::string::npos) << again.output;
  EXPECT_EQ(CountLines(again, "Level \"5x5_h_for_hero\" started."), 1) << "no walk: he stood on it\n" << again.output;
}

}  // namespace
