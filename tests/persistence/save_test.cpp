/*
 * Pins down the Save object and its JSON text without touching the disk. One group of tests
 * compares ToText with literal texts and feeds FromText input with missing, mistyped or
 * out-of-range members, checking both the repaired values and the exact warnings. FromText turns
 * text into an object or refuses it, and Migrate is a separate step that swaps old versions for a
 * new save. The remaining tests cover the object in memory: gold and its listeners, life items,
 * completion, levels, rewards and the inventory. They matter to other code because that code
 * relies on copies being independent and level references staying valid.
 */
#include "persistence/save.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Fixes the member order, the compact form and the starting values, among them 10 gold, 5
// inventory slots and version 2. The migration test uses it too, as the text of a save that was
// replaced.
const char* const NEW_SAVE_TEXT =
    "{\"numMaxLifeItems\":0,\"map\":{\"currentWaypointIndex\":0},\"version\":2,\"gender\":0,\"levels\":[],"
    "\"items\":{\"_items\":[],\"_capacity\":5},\"rewards\":[],\"gold\":10,\"numMistakes\":0,\"numBeaten\":0,"
    "\"preferences\":{\"BoolValues\":[],\"IntValues\":[],\"FloatValues\":[],\"StringValues\":[]}}";

// Gives the members other than the version and the inventory capacity a value that differs from a
// new save, so one that is forgotten in writing, reading or comparing shows up in the tests that
// use it.
Save FilledSave() {
  Save save;
  save.numMaxLifeItems = 1;
  save.map.currentWaypointIndex = 17;
  save.SetGender(Gender::Woman);
  save.GetLevel("5x5_coin").done = true;
  save.GetLevel("10x10_key").rank = Rank::S;
  // Fetching the level is enough to create its entry, which stays at the defaults.
  save.GetLevel("quest_03");
  InventoryList inventory(5);
  inventory.Add(ItemID::Fire);
  inventory.Add(ItemID::HeartHalf);
  save.SetInventory(inventory);
  // Added twice because rewards are a list with duplicates, written as [5,5].
  save.AddReward(ItemID::Thunder);
  save.AddReward(ItemID::Thunder);
  save.SetGold(4321);
  save.numMistakes = 7;
  save.numBeaten = 3;
  PlayerPrefsSaveData& prefs = save.GetPlayerPrefs();
  prefs.BoolValues.push_back({"seenIntro", true});
  prefs.IntValues.push_back({"Options_Sound", 8});
  prefs.FloatValues.push_back({"uiScale", 0.1f});
  // A letter outside ASCII and quotation marks test that text is escaped where needed and
  // otherwise kept as UTF-8.
  prefs.StringValues.push_back({"Options_Lang", "Fran\u00e7ais \"quoted\""});
  return save;
}

TEST(SaveTest, NewSaveHasTheExactFileText) { EXPECT_EQ(Save().ToText(), NEW_SAVE_TEXT); }

TEST(SaveTest, FilledSaveWritesEveryFieldInFileOrder) {
  // Enumerations are stored as numbers: Woman is 2, Rank::S is 4, Fire 4, HeartHalf 1, Thunder 5.
  // Changing those numbers would alter the meaning of existing files. The float 0.1f appears as
  // 0.1, not with the digits of its nearest double.
  EXPECT_EQ(FilledSave().ToText(),
            "{\"numMaxLifeItems\":1,\"map\":{\"currentWaypointIndex\":17},\"version\":2,\"gender\":2,"
            "\"levels\":[{\"id\":\"5x5_coin\",\"done\":true,\"rank\":0},{\"id\":\"10x10_key\",\"done\":false,"
            "\"rank\":4},{\"id\":\"quest_03\",\"done\":false,\"rank\":0}],"
            "\"items\":{\"_items\":[4,1],\"_capacity\":5},\"rewards\":[5,5],\"gold\":4321,\"numMistakes\":7,"
            "\"numBeaten\":3,\"preferences\":{\"BoolValues\":[{\"id\":\"seenIntro\",\"value\":true}],"
            "\"IntValues\":[{\"id\":\"Options_Sound\",\"value\":8}],"
            "\"FloatValues\":[{\"id\":\"uiScale\",\"value\":0.1}],"
            "\"StringValues\":[{\"id\":\"Options_Lang\",\"value\":\"Fran\u00e7ais \\\"quoted\\\"\"}]}}");
}

TEST(SaveTest, RoundTripKeepsEverything) {
  Save original = FilledSave();
  LogCapture capture;
  std::optional<Save> read = Save::FromText(original.ToText());
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(*read == original);
  // Comparing the texts as well catches a member that the equality operator might overlook.
  EXPECT_EQ(read->ToText(), original.ToText());
  EXPECT_EQ(capture.lines().size(), 0u);
}

TEST(SaveTest, FloatsReadBackAsTheSameFloat) {
  // Covers the extremes of the type: values with no exact decimal form, the largest and smallest
  // normal floats, a subnormal one, 2 to the power of 24, and both zeros.
  const float values[] = {0.1f,     1.0f / 3.0f, -2.5f,       1e-30f, FLT_MIN, FLT_MAX,
                          -FLT_MAX, 1.4e-45f,    16777216.0f, 0.0f,   -0.0f};
  Save save;
  // The key repeats on purpose; reading must keep all entries in order and not merge them.
  for (float v : values) save.GetPlayerPrefs().FloatValues.push_back({"k", v});
  std::optional<Save> read = Save::FromText(save.ToText());
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->GetPlayerPrefs().FloatValues.size(), std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) {
    float got = read->GetPlayerPrefs().FloatValues[i].value;
    // Compares the bits, because == considers 0.0 and -0.0 equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << values[i];
  }
}

TEST(SaveTest, MigrateReplacesVersionOneOrLessAndKeepsOthers) {
  Save old = FilledSave();
  old.version = 1;
  // Nothing of the filled save survives, not even its gold or preferences.
  EXPECT_EQ(Save::Migrate(old).ToText(), NEW_SAVE_TEXT);

  std::optional<Save> noVersion = Save::FromText("{\"gold\":500}");
  ASSERT_TRUE(noVersion.has_value());
  // A missing version is read as 0 and not as the 2 of a new save; otherwise such a file would
  // pass for a current one and skip the migration.
  EXPECT_EQ(noVersion->version, 0);
  EXPECT_EQ(Save::Migrate(*noVersion).ToText(), NEW_SAVE_TEXT);

  Save current = FilledSave();
  EXPECT_TRUE(Save::Migrate(current) == current);
}

TEST(SaveTest, MissingMembersOfAVersionTwoFileTakeNewSaveValuesSilently) {
  LogCapture capture;
  // Absent members are normal and cause no log line, unlike members of the wrong type in the next
  // test.
  std::optional<Save> read = Save::FromText("{\"version\":2,\"gold\":77,\"levels\":[{\"id\":\"a\"}]}");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Gold(), 77);
  EXPECT_EQ(read->GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(read->map.currentWaypointIndex, 0);
  ASSERT_EQ(read->levels.size(), 1u);
  EXPECT_FALSE(read->levels[0].done);
  EXPECT_EQ(read->levels[0].rank, Rank::None);
  EXPECT_EQ(capture.lines().size(), 0u);
}

TEST(SaveTest, MembersOfTheWrongTypeTakeNewSaveValuesWithAWarning) {
  LogCapture capture;
  // Shows two kinds of fault: "gold" and 4.5 have the wrong type, while gender 9 is an integer
  // with no matching value and gets its own message. The unknown member is ignored without a
  // warning, and the valid numMistakes is kept in spite of its neighbours.
  std::optional<Save> read = Save::FromText(
      "{\"version\":2,\"gold\":\"lots\",\"numBeaten\":4.5,\"map\":{\"currentWaypointIndex\":true},"
      "\"gender\":9,\"items\":[],\"numMistakes\":12,\"unknownMember\":{}}");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Gold(), 10);
  EXPECT_EQ(read->numBeaten, 0);
  EXPECT_EQ(read->map.currentWaypointIndex, 0);
  EXPECT_EQ(read->GetGender(), Gender::None);
  EXPECT_EQ(read->GetInventoryCopy().Capacity(), 5);
  EXPECT_EQ(read->numMistakes, 12);
  // The warnings follow the member order in which a save is written, not the order of the input:
  // "gold" comes first in the text but fourth here.
  const std::vector<std::string> expected = {
      "save.json: member \"map.currentWaypointIndex\" has the wrong type; using the new-save value.",
      "save.json: member \"gender\" has an invalid value (9); using the new-save value.",
      "save.json: member \"items\" has the wrong type; using the new-save value.",
      "save.json: member \"gold\" has the wrong type; using the new-save value.",
      "save.json: member \"numBeaten\" has the wrong type; using the new-save value.",
  };
  // Stops the test before the loop could index past a shorter list.
  ASSERT_EQ(capture.lines().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(capture.lines()[i].level, LogLevel::Warning);
    EXPECT_EQ(capture.lines()[i].text, expected[i]);
  }
}

TEST(SaveTest, UnusableListEntriesAreDroppedWithAWarning) {
  LogCapture capture;
  std::optional<Save> read = Save::FromText(
      "{\"version\":2,\"levels\":[{\"id\":\"a\",\"done\":true},7,{\"done\":true},{\"id\":\"b\",\"rank\":\"S\"}],"
      "\"items\":{\"_items\":[1,99,\"x\",2],\"_capacity\":5},\"rewards\":[3,-1],"
      "\"preferences\":{\"IntValues\":[{\"id\":\"k\",\"value\":1},{\"id\":\"big\",\"value\":4294967296},"
      "{\"value\":3}],\"FloatValues\":[{\"id\":\"f\",\"value\":2},{\"id\":\"g\",\"value\":1e300}]}}");
  ASSERT_TRUE(read.has_value());
  // Entries 7 and the one without an id are dropped. The fourth entry stays, because a bad rank
  // costs it just the rank; it moves from position 3 in the file to position 1 here.
  ASSERT_EQ(read->levels.size(), 2u);
  EXPECT_TRUE(read->IsLevelDone("a"));
  EXPECT_EQ(read->levels[1].id, "b");
  EXPECT_EQ(read->levels[1].rank, Rank::None);
  // Items 1 and 2 remain in order, with 99 and "x" removed from between them.
  EXPECT_EQ(read->GetInventoryCopy().Items(), (std::vector<ItemID>{ItemID::HeartHalf, ItemID::Heart}));
  EXPECT_EQ(read->GetRewardList(), std::vector<ItemID>{ItemID::Ice});
  // 4294967296 is 2 to the power of 32 and does not fit an int, so it is dropped and not cut down
  // to 0.
  ASSERT_EQ(read->GetPlayerPrefs().IntValues.size(), 1u);
  ASSERT_EQ(read->GetPlayerPrefs().FloatValues.size(), 1u);
  // A whole number is accepted for a float, but 1e300 is beyond the float range of about 3.4e38
  // and is dropped.
  EXPECT_EQ(read->GetPlayerPrefs().FloatValues[0].value, 2.0f);
  // The numbers in the messages are positions in the file, counted before anything is dropped.
  const std::vector<std::string> expected = {
      "save.json: entry 1 of \"levels\" is not an object; dropped.",
      "save.json: entry 2 of \"levels\" has no level id; dropped.",
      "save.json: member \"levels[3].rank\" has the wrong type; using the new-save value.",
      "save.json: entry 1 of \"items._items\" is not an item; dropped.",
      "save.json: entry 2 of \"items._items\" is not an item; dropped.",
      "save.json: entry 1 of \"rewards\" is not an item; dropped.",
      "save.json: entry 1 of \"preferences.IntValues\" has a value of the wrong type; dropped.",
      "save.json: entry 2 of \"preferences.IntValues\" has no string \"id\" or no \"value\"; dropped.",
      "save.json: entry 1 of \"preferences.FloatValues\" has a value of the wrong type; dropped.",
  };
  ASSERT_EQ(capture.lines().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(capture.lines()[i].text, expected[i]);
}

TEST(SaveTest, OutOfRangeCountersAreBroughtBackInRange) {
  LogCapture capture;
  // These values have the right type but exceed their limits, so they are pulled to the nearest
  // allowed value and not reset to that of a new save.
  std::optional<Save> read = Save::FromText("{\"version\":2,\"numMaxLifeItems\":7,\"gold\":250000}");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->numMaxLifeItems, 2);
  EXPECT_EQ(read->Gold(), 99999);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "save.json: member \"numMaxLifeItems\" is out of range (7); using 2."), 1);
}

TEST(SaveTest, TextThatIsNotASaveObjectIsRefused) {
  // In turn: no text, an object cut short, an array, a plain string, and a string containing a
  // byte that is invalid in UTF-8. For these there is no repaired save, just a description of the
  // problem.
  for (const char* text : {"", "{\"version\":2", "[1,2]", "\"save\"", "{\"a\":\"\xff\"}"}) {
    std::string problem;
    EXPECT_FALSE(Save::FromText(text, &problem).has_value()) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
}

TEST(SaveTest, GoldIsCappedAndListenersHearTheStoredValue) {
  Save save;
  std::vector<int> heard;
  int id = save.onGoldChanged.Connect([&heard](int gold) { heard.push_back(gold); });
  save.SetGold(100000);
  EXPECT_EQ(save.Gold(), 99999);
  // There is an upper limit but no lower one, so negative gold is stored as it is.
  save.SetGold(-5);
  EXPECT_EQ(save.Gold(), -5);
  save.SetGold(99999);
  save.onGoldChanged.Disconnect(id);
  save.SetGold(3);
  // The first entry is the capped 99999 and not the 100000 passed in; the final 3 is missing
  // because the listener had been disconnected.
  EXPECT_EQ(heard, (std::vector<int>{99999, -5, 99999}));
}

TEST(SaveTest, GoldListenersStayWithTheirObject) {
  Save save;
  int heard = 0;
  save.onGoldChanged.Connect([&heard](int) { ++heard; });
  // The copy takes the values but not the listeners, so changing its gold stays unheard.
  Save copy = save;
  copy.SetGold(1);
  EXPECT_EQ(heard, 0);
  // Assignment replaces the values and leaves the target's own listeners connected. The count of 1
  // below comes from SetGold(2), so the assignment itself announced nothing.
  save = Save::Migrate(Save(1));
  save.SetGold(2);
  EXPECT_EQ(heard, 1);
}

// Life starts at 6 and grows by 2 per item: 6, 8, 10. The third item has no effect.
TEST(SaveTest, MaxLifeItemsStopAtTwo) {
  Save save;
  EXPECT_EQ(save.MaxLife(), 6);
  save.AddMaxLifeItem();
  EXPECT_EQ(save.MaxLife(), 8);
  save.AddMaxLifeItem();
  save.AddMaxLifeItem();
  EXPECT_EQ(save.numMaxLifeItems, 2);
  EXPECT_EQ(save.MaxLife(), 10);
}

TEST(SaveTest, CompletionPercentIsTruncatedOverOneHundredTwenty) {
  // The result is done * 100 / 120 in whole numbers: 1 gives 0.83 and so 0, 119 gives 99.17 and so
  // 99. Thus 100 appears only when all 120 are done.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {60, 50}, {84, 70}, {119, 99}, {120, 100}};
  for (auto [done, percent] : cases) {
    Save save;
    for (int i = 0; i < done; ++i) save.GetLevel("level_" + std::to_string(i)).done = true;
    // An entry that is not done must not count, even where it makes 121 entries in total.
    save.GetLevel("not_done");
    EXPECT_EQ(save.GetCompletionPercent(), percent) << done;
  }
}

TEST(SaveTest, LookingUpALevelCreatesNothingButGettingItDoes) {
  Save save;
  EXPECT_FALSE(save.IsLevelDone("5x5_star"));
  EXPECT_TRUE(save.levels.empty());
  Save::LevelSave& first = save.GetLevel("5x5_star");
  EXPECT_EQ(save.levels.size(), 1u);
  EXPECT_FALSE(first.done);
  // The reference taken above has to survive these appends, so levels needs a container that does
  // not move its elements as it grows.
  for (int i = 0; i < 100; ++i) save.GetLevel("other_" + std::to_string(i));
  first.done = true;  // still the same entry after many appends
  EXPECT_TRUE(save.IsLevelDone("5x5_star"));
  EXPECT_FALSE(save.IsLevelDone("5X5_STAR"));
  EXPECT_EQ(&save.GetLevel("5x5_star"), &first);
}

TEST(SaveTest, RewardsCountAndRemoveOneAtATime) {
  Save save;
  save.AddReward(ItemID::Ice);
  save.AddReward(ItemID::Heart);
  save.AddReward(ItemID::Ice);
  EXPECT_EQ(save.CountReward(ItemID::Ice), 2);
  // Takes out the first match: Ice, Heart, Ice becomes Heart, Ice.
  save.RemoveReward(ItemID::Ice);
  EXPECT_EQ(save.CountReward(ItemID::Ice), 1);
  EXPECT_TRUE(save.HasReward(ItemID::Ice));
  EXPECT_EQ(save.GetRewardList(), (std::vector<ItemID>{ItemID::Heart, ItemID::Ice}));
  // Removing a reward that is not there leaves the list unchanged.
  save.RemoveReward(ItemID::Fire);
  EXPECT_FALSE(save.HasReward(ItemID::Fire));
  EXPECT_EQ(save.GetRewardList().size(), 2u);
}

TEST(SaveTest, InventoryCopiesAreIndependentOfTheSave) {
  Save save;
  InventoryList copy = save.GetInventoryCopy();
  copy.Add(ItemID::Thunder);
  EXPECT_EQ(save.GetInventoryCopy().ItemCount(), 0);
  // The save takes its own copy, so the item and the capacity of 9 given to the list afterwards do
  // not reach it.
  save.SetInventory(copy);
  copy.Add(ItemID::Ice);
  copy.SetCapacity(9);
  InventoryList stored = save.GetInventoryCopy();
  EXPECT_EQ(stored.Items(), std::vector<ItemID>{ItemID::Thunder});
  EXPECT_EQ(stored.Capacity(), 5);
}

}  // namespace

TEST(SaveTest, AnInventoryHoldingNoItemOrUnknownIdsKeepsTheRestWithAWarningForEach) {
  LogCapture capture;
  // 0 stands for no item and 7 for no known one, so positions 0, 2 and 3 are dropped, while 4 and
  // 5 are read as Fire and Thunder.
  std::optional<Save> read =
      Save::FromText("{\"version\":2,\"gold\":40,\"items\":{\"_items\":[0,4,7,0,5],\"_capacity\":5}}");
  ASSERT_TRUE(read.has_value()) << "a save is never lost to its inventory";
  EXPECT_EQ(read->GetInventoryCopy().Items(), (std::vector<ItemID>{ItemID::Fire, ItemID::Thunder}));
  EXPECT_EQ(read->Gold(), 40);
  // The total of three together with the three exact lines below rules out any further warning.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "save.json: entry 0 of \"items._items\" is not an item; dropped."), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "save.json: entry 2 of \"items._items\" is not an item; dropped."), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "save.json: entry 3 of \"items._items\" is not an item; dropped."), 1);
}
