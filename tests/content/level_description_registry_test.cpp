/*
 * Tests the lookup from a level's name to its description. Names and descriptions arrive as two
 * lists paired by position; Init turns them into a lookup under lower-case names, and Find lowers
 * the name it is given before searching, so Init must run first. The cases cover lists that don't
 * match, repeated or mixed-case names, and faulty records, where the registry logs the trouble and
 * keeps what it can.
 */
#include "content/level_description_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The thumbnail serves as a label that shows which description a lookup returned.
LevelDescription Described(const std::string& thumbnail) {
  LevelDescription d;
  d.thumbnail = thumbnail;
  return d;
}

TEST(LevelDescriptionRegistryTest, FindLowersTheCase) {
  LevelDescriptionRegistry registry;
  registry.descriptionNames = {"5x5_coin", "10x10_key"};
  registry.descriptions = {Described("coin"), Described("key")};
  registry.Init();
  // The name is lowered to "10x10_key", the second name, and so gives the second description.
  const LevelDescription* found = registry.Find("10X10_Key");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->thumbnail, "key");
}

TEST(LevelDescriptionRegistryTest, UnknownNameLogsAndGivesNothing) {
  LevelDescriptionRegistry registry;
  registry.Init();
  LogCapture log;
  EXPECT_EQ(registry.Find("5x5_Nothing"), nullptr);
  // The message quotes the name as the caller wrote it, not the lowered form, which makes it
  // easier to trace.
  EXPECT_EQ(log.Count(LogLevel::Error, "No level description for \"5x5_Nothing\"."), 1);
}

TEST(LevelDescriptionRegistryTest, DuplicateNameKeepsTheLaterDescription) {
  LevelDescriptionRegistry registry;
  registry.descriptionNames = {"a", "b", "a"};
  registry.descriptions = {Described("first"), Described("b"), Described("second")};
  registry.Init();
  // "a" stands at positions 0 and 2, and the entry registered last wins.
  EXPECT_EQ(registry.Find("a")->thumbnail, "second");
}

TEST(LevelDescriptionRegistryTest, UnevenListsRegisterOnlyTheCompletePairs) {
  LevelDescriptionRegistry shortNames;
  shortNames.descriptionNames = {"a"};
  shortNames.descriptions = {Described("A"), Described("B")};
  LogCapture log;
  // One name and two descriptions make min(1, 2) = 1 pair; "B" has no name and cannot be found.
  shortNames.Init();
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "descriptionRegistry: 1 level names for 2 descriptions; only the first 1 are "
                      "registered."),
            1);
  EXPECT_EQ(shortNames.Find("a")->thumbnail, "A");

  LevelDescriptionRegistry longNames;
  longNames.descriptionNames = {"a", "b", "c"};
  longNames.descriptions = {Described("A"), Described("B")};
  log.Clear();
  longNames.Init();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(longNames.Find("b")->thumbnail, "B");
  // The third name has no description at its position, so it is treated like an unknown one.
  EXPECT_EQ(longNames.Find("c"), nullptr);
}

TEST(LevelDescriptionRegistryTest, MixedCaseNameIsRegisteredLowerCaseWithAWarning) {
  LevelDescriptionRegistry registry;
  registry.descriptionNames = {"5x5_Coin"};
  registry.descriptions = {Described("coin")};
  LogCapture log;
  // The name is repaired rather than refused: Find searches in lower case, so an entry kept as
  // "5x5_Coin" could never be found.
  registry.Init();
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "descriptionRegistry: level name \"5x5_Coin\" is not lower case; registered as \"5x5_coin\"."),
            1);
  ASSERT_NE(registry.Find("5x5_coin"), nullptr);
}

TEST(LevelDescriptionRegistryTest, RecordFieldsAndTheirDefaults) {
  const auto json = nlohmann::ordered_json::parse(R"({
    "descriptionNames": ["5x5_star", "5x5_moon", "5x5_sun"],
    "descriptions": [
      {"thumbnail": "Sprites/star", "animation": "twinkle", "animationClip": "c"},
      {"animation": "", "animationClip": ""},
      7
    ]})");
  LogCapture log;
  // The 7 is no object but still takes up its position, or the names after it would pair with the
  // wrong descriptions. A missing thumbnail falls back to a path made from the level's name:
  // "5x5_moon" gives "Levels/5x5_moon/design".
  auto registry = LevelDescriptionRegistry::FromRecord(json, "reg.json");
  registry->Init();
  EXPECT_EQ(registry->Find("5x5_star")->animation, "twinkle");
  EXPECT_EQ(registry->Find("5x5_star")->animationClip, "c");
  EXPECT_EQ(registry->Find("5x5_moon")->thumbnail, "Levels/5x5_moon/design");
  EXPECT_EQ(registry->Find("5x5_sun")->thumbnail, "Levels/5x5_sun/design");
  EXPECT_EQ(
      log.Count(LogLevel::Warning, "reg.json descriptions[1]: field \"thumbnail\" is missing; using its default."), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "reg.json descriptions[2] should be an object; using its default."), 1);
}

TEST(LevelDescriptionRegistryTest, LoadsTheRecordFile) {
  const std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(std::string(GRIDBOUND_TEST_DATA_DIR) + "/puzzle/records");
  LogCapture log;
  auto registry = LevelDescriptionRegistry::Load();
  // Restored before the first ASSERT, because a failed one leaves the test at once and the test
  // folder would stay the root for later tests.
  engine::Resources::SetRoot(previous);
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_EQ(registry->Find("10x10_key")->animation, "key_spin");
  EXPECT_EQ(registry->Find("5x5_coin")->thumbnail, "Levels/5x5_coin/design");
}

}  // namespace
