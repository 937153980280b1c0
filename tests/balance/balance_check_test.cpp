/*
 * Runs the balance check on a small set of test levels and checks its report, the reading of the
 * level order and the time format.
 */
#include "balance_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "level_map_order.h"

namespace {

// The folder comes from a macro that the build must define.
const std::string DATA = std::string(GRIDBOUND_TEST_DATA_DIR) + "/balance";

TEST(BalanceCheckTest, FailsALevelLostTooOftenBeforeTheLastBiomeOnly) {
  BalanceCheck::Options options;
  options.assets = DATA + "/assets";
  options.levelsTable = DATA + "/levels.md";
  options.runs = 50;
  std::ostringstream out;
  // One failing level gives a result of 1 and the text "1 faults" in the report.
  EXPECT_EQ(BalanceCheck(options).Run(out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("FAIL 5x5_swarm (Village): lost in 100.0 % of 50 runs"), std::string::npos) << text;
  // The finale may be lost; the calm level is not.
  EXPECT_EQ(text.find("FAIL 5x5_finale"), std::string::npos) << text;
  EXPECT_EQ(text.find("FAIL 5x5_calm"), std::string::npos) << text;
  EXPECT_NE(text.find("1 faults"), std::string::npos) << text;
}

TEST(BalanceCheckTest, MapOrderIsTheShippedLevelsTable) {
  std::string error;
  const auto order = LevelMapOrder::Read(DATA + "/levels.md", error);
  ASSERT_TRUE(order) << error;
  ASSERT_EQ(order->size(), 3u);
  EXPECT_EQ((*order)[0].level, "5x5_calm");
  EXPECT_EQ((*order)[2].biome, BiomeID::Volcano);

  // An unknown biome fails the whole parse and is named in the error; so does a text without a
  // table.
  EXPECT_FALSE(LevelMapOrder::Parse("## Shipped levels\n\n| Level | Biome |\n|---|---|\n| a | Moon |\n", error));
  EXPECT_NE(error.find("Moon"), std::string::npos);
  EXPECT_FALSE(LevelMapOrder::Parse("# No table here\n", error));
}

TEST(BalanceCheckTest, FormatsMinutes) {
  EXPECT_EQ(FormatMinutes(0), "0:00");
  // Seconds are rounded before they are split: 59.6 becomes 60 and carries into the minute.
  // Likewise 754 = 12 * 60 + 34.
  EXPECT_EQ(FormatMinutes(59.6), "1:00");
  EXPECT_EQ(FormatMinutes(754), "12:34");
}

}  // namespace
