/*
 * Runs the achievement rules against a temporary data folder and compares the identifiers
 * announced through onUnlocked with the expected ones, order included. The achievement state is
 * static and outlives a single test, so the fixture reloads it with Init before a test body runs,
 * and tests that loop over cases call ResetAll between rounds. Unlocks come either from Unlock
 * directly or from the CheckUnlocks functions, which read a Save built in the test. The last tests
 * prepare achievements.json by hand and call Init again, which plays the part of a new start of
 * the game.
 */
#include "persistence/achievements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/save.h"
#include "temp_data_folder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Storage;

class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Achievements::Init();
    // The lambda holds this fixture while the signal is static, so the connection has to end
    // before the fixture is destroyed; TearDown does that with the id kept here.
    _connection = Achievements::onUnlocked().Connect([this](const std::string& id) { announced.push_back(id); });
  }
  void TearDown() override { Achievements::onUnlocked().Disconnect(_connection); }

  // Walks All(), so the result follows the order of the achievement list and not the order of
  // unlocking.
  std::vector<std::string> Unlocked() const {
    std::vector<std::string> ids;
    for (const AchievementData& a : Achievements::All()) {
      if (a.unlocked) ids.push_back(a.id);
    }
    return ids;
  }

  // Pads the number to two digits: 9 gives "quest_09", 10 gives "quest_10". GetLevel creates
  // missing entries, so a second call with a higher count adds the missing ones and leaves the
  // earlier ones done.
  static void DoneQuests(Save& save, int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string name = (i < 10 ? "quest_0" : "quest_") + std::to_string(i);
      save.GetLevel(name).done = true;
    }
  }

  TempDataFolder folder;  // constructed before SetUp's Init, so the real file is never read
  LogCapture quiet;       // unlock lines; tests that check lines open their own capture
  std::vector<std::string> announced;

 private:
  int _connection = 0;
};

TEST_F(AchievementsTest, TwentySixIdentifiersNamedAfterThemselvesInOrder) {
  const auto& all = Achievements::All();
  ASSERT_EQ(all.size(), 26u);
  EXPECT_EQ(all.front().id, "FIRST_GRID");
  // Index 14 is the first place after the fourteen level identifiers, which fill 0 to 13.
  EXPECT_EQ(all[14].id, "ALL_QUESTS");
  EXPECT_EQ(all.back().id, "SCREEN_TUTO");
  std::set<std::string> distinct;
  for (const AchievementData& a : all) {
    distinct.insert(a.id);
    EXPECT_FALSE(a.unlocked);
  }
  EXPECT_EQ(distinct.size(), 26u);
}

TEST_F(AchievementsTest, EachOfTheFourteenLevelsGrantsItsOwnIdentifier) {
  std::set<std::string> granted;
  for (const auto& level : Achievements::LEVEL_ACHIEVEMENTS) {
    // An achievement that is already unlocked is not announced again, and announced keeps growing,
    // so both are emptied before the next level is tried.
    Achievements::ResetAll();
    announced.clear();
    Save save;
    save.GetLevel(level.levelName).done = true;
    Achievements::CheckUnlocks_Levels(save);
    // Comparing the whole list also proves that this level grants none of the other identifiers.
    EXPECT_EQ(announced, std::vector<std::string>{level.id}) << level.levelName;
    granted.insert(level.id);
  }
  EXPECT_EQ(granted.size(), 14u);
  // With fourteen distinct identifiers granted, finding the first fourteen of ALL among them makes
  // the table and that range match one to one.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(granted.count(AchievementIDs::ALL[i]), 1u) << AchievementIDs::ALL[i];
}

TEST_F(AchievementsTest, AllQuestsNeedsTheTwentyQuestLevels) {
  Save save;
  DoneQuests(save, 19);
  // Creates the twentieth entry with done still false: twenty quest entries exist, nineteen are
  // done, and that must not be enough.
  save.GetLevel("quest_20");
  const size_t entries = save.levels.size();
  Achievements::CheckUnlocks_Levels(save);
  EXPECT_FALSE(Achievements::IsUnlocked("ALL_QUESTS"));
  EXPECT_EQ(save.levels.size(), entries);  // checking creates no entry

  DoneQuests(save, 20);
  Achievements::CheckUnlocks_Levels(save);
  EXPECT_EQ(announced, std::vector<std::string>{"ALL_QUESTS"});
}

TEST_F(AchievementsTest, CheckingLevelsOfAnEmptySaveAddsNoEntry) {
  Save save;
  Achievements::CheckUnlocks_Levels(save);
  EXPECT_TRUE(save.levels.empty());
  EXPECT_TRUE(announced.empty());
}

TEST_F(AchievementsTest, GoldBoundaries) {
  struct Case {
    int gold;
    std::vector<std::string> expected;
  };
  // Zero must match exactly, since -3 gives nothing. The upper rule includes its limit: 1499 gives
  // nothing, 1500 gives SAVY, and so does 99999, the most gold a save can hold.
  const Case cases[] = {{0, {"BROKE"}}, {1, {}}, {-3, {}}, {1499, {}}, {1500, {"SAVY"}}, {99999, {"SAVY"}}};
  for (const Case& c : cases) {
    Achievements::ResetAll();
    announced.clear();
    Save save;
    save.SetGold(c.gold);
    Achievements::CheckUnlocks_Gold(save);
    EXPECT_EQ(announced, c.expected) << c.gold;
  }
}

TEST_F(AchievementsTest, GameStatsBoundaries) {
  Save save;
  // Both counters sit one below their thresholds of 20 and 10.
  save.numMistakes = 19;
  save.numBeaten = 9;
  Achievements::CheckUnlocks_GameStats(save);
  EXPECT_TRUE(announced.empty());
  save.numMistakes = 20;
  save.numBeaten = 10;
  Achievements::CheckUnlocks_GameStats(save);
  EXPECT_EQ(announced, (std::vector<std::string>{"BEATEN", "MISTAKES"}));
}

TEST_F(AchievementsTest, ItemsCheckMaxHeartThenFullInventory) {
  Save save;
  InventoryList inventory = save.GetInventoryCopy();
  // Four of the five slots and one of the two life items leave both conditions one step short.
  for (int i = 0; i < 4; ++i) inventory.Add(ItemID::Ice);
  save.SetInventory(inventory);
  save.AddMaxLifeItem();
  // This variant covers gold as well; the 10 gold of a new save lies between the two gold rules,
  // so it adds no announcement.
  Achievements::CheckUnlocks_GoldAndItems(save);
  EXPECT_TRUE(announced.empty());

  inventory.Add(ItemID::Fire);  // the last free slot
  save.SetInventory(inventory);
  save.AddMaxLifeItem();
  Achievements::CheckUnlocks_Items(save);
  EXPECT_EQ(announced, (std::vector<std::string>{"MAX_HEART", "FULL_INVENTORY"}));
}

TEST_F(AchievementsTest, FirstUnlockIsKeptAndAnnouncedOnce) {
  Achievements::Unlock(AchievementIDs::USE_FIRE);
  Achievements::Unlock(AchievementIDs::USE_FIRE);
  Achievements::Unlock(AchievementIDs::SCREEN_TUTO);
  EXPECT_EQ(announced, (std::vector<std::string>{"USE_FIRE", "SCREEN_TUTO"}));
  // The repeated unlock leaves no second entry, and the file exists without a separate save call
  // because Unlock writes it.
  EXPECT_EQ(Storage::ReadText("achievements.json").value_or(""), "{\"unlocked\":[\"USE_FIRE\",\"SCREEN_TUTO\"]}");

  // A later run remembers them and does not announce them again.
  Achievements::Init();
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"USE_FIRE", "SCREEN_TUTO"}));
  // Emptied so that the check below sees nothing but what the last Unlock announces.
  announced.clear();
  Achievements::Unlock(AchievementIDs::USE_FIRE);
  EXPECT_TRUE(announced.empty());
}

TEST_F(AchievementsTest, UnknownIdentifierIsRefused) {
  LogCapture capture;
  // Identifiers are compared with case, so the lower-case form of USE_FIRE is unknown.
  Achievements::Unlock("use_fire");
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Unknown achievement \"use_fire\"."), 1);
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(Storage::Exists("achievements.json"));
}

TEST_F(AchievementsTest, CorruptFileIsMovedAsideAndUnlocksStartEmpty) {
  // Valid JSON, but "unlocked" holds a string where a list belongs; that makes the whole file
  // count as corrupt.
  ASSERT_TRUE(Storage::WriteTextAtomic("achievements.json", "{\"unlocked\":\"BROKE\"}"));
  LogCapture capture;
  Achievements::Init();
  EXPECT_TRUE(Unlocked().empty());
  std::vector<std::string> aside = folder.FilesStartingWith("achievements.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(
      capture.Count(LogLevel::Error, "achievements.json is not a list of unlocked achievements; it was moved to " +
                                         folder.path() + "/" + aside[0] + " and achievements are counted from none."),
      1);
}

TEST_F(AchievementsTest, UnknownEntriesInTheFileAreIgnored) {
  ASSERT_TRUE(Storage::WriteTextAtomic("achievements.json", "{\"unlocked\":[\"BROKE\",\"NOPE\",3,\"BROKE\"]}"));
  LogCapture capture;
  Achievements::Init();
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"BROKE"});
  // Two warnings for four entries: room for "NOPE" and the number 3, but none for the repeated
  // BROKE, which is merged silently.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(folder.FilesStartingWith("achievements.json.corrupt-").empty());
}

// A write cut short (a crash, a power cut) leaves its temporary file; the next start clears it, as
// it does for the save, and keeps what the file itself holds.
TEST_F(AchievementsTest, TemporariesOfAnInterruptedWriteAreRemovedAtStart) {
  ASSERT_TRUE(Storage::WriteTextAtomic("achievements.json", "{\"unlocked\":[\"BROKE\"]}"));
  // The text is cut off on purpose; were it read in place of the real file, BROKE would be missing
  // below.
  ASSERT_TRUE(Storage::WriteTextAtomic("achievements.json.tmp4242", "{\"unlocked\":["));
  Achievements::Init();
  EXPECT_EQ(Unlocked(), std::vector<std::string>{"BROKE"});
  EXPECT_TRUE(folder.FilesStartingWith("achievements.json.tmp").empty());
}

}  // namespace
