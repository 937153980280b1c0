#include <gtest/gtest.h>

#include "e2e_support.h"

namespace {

TEST(States, APlayerCanGoFromTheTitleThroughALevelAndBack) {
  std::string dir = TempFolder("states");
  GameRun run = RunGame({"--headless", "--frames", "1570", "--fixed-dt", "0.0166667", "--data-dir", dir + "/data",
                         "--script", std::string(GRIDBOUND_E2E_DIR) + "/scripts/through_the_states.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;

  // The first state, then five switches: title → intro → map → level → map → title.
  int switches = 0;
  for (const auto& line : run.lines) switches += line.find("State change took ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(switches, 6) << run.output;

  // Choosing the hero started a game: written at once with the starting gold.
  std::string save = ReadFile(dir + "/data/save.json");
  EXPECT_NE(save.find("\"gender\":1"), std::string::npos) << save;
  EXPECT_NE(save.find("\"gold\":30"), std::string::npos) << save;
}

}  // namespace
