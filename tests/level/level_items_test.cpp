// The level's items as rules: the drop timer, drops on the strips and their expiry, looting by
// finding a line, and what every item does, on a small grid with a real fight beside it.
#include "level/level_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "level/level_grid_rules.h"
#include "puzzle/text_art.h"

namespace {

// A parse failure is recorded as a test failure, but the grid is still returned, so the calling
// test runs on and may fail again further down. The art lists rows top first while y counts from
// the bottom: the last line of text is y = 0.
GridData FromArt(const std::string& art) {
  GridData grid;
  std::string error;
  EXPECT_TRUE(TextArt::Parse(art, grid, error)) << error;
  return grid;
}

// The rest of the level, recorded: grid and fight events go where the level sends them.
struct Level : ILevelGridEvents, ILevelFightHost, ILevelItemsHost {
  // Set by the fixture before the first fill. OnLinesFound calls through it without a null check.
  LevelItems* items = nullptr;
  std::vector<std::string> sounds;
  std::vector<std::tuple<bool, int, ItemID>> shown;  // (isRow, line, item) of every strip change
  std::vector<std::pair<bool, int>> loots;           // flights started
  std::vector<GridSelectionTypeID> selections;
  std::vector<engine::Vec2Int> hints, thunders, fires;
  std::vector<ItemID> received, used;
  int inventoryChanges = 0;
  bool targetting = false;
  bool noItemQuest = false;
  int questsLost = 0;
  int heals = 0;

  // ILevelGridEvents.
  void OnCellRevealed(int, int, CellStatus) override {}
  void OnHorizontalGroupRevealed(int, int) override {}
  void OnVerticalGroupRevealed(int, int) override {}
  void OnMarkSound(const char*) override {}
  void OnMistake(int, int) override {}
  // Closes the loop the tests rely on: a fill goes into the rules, the rules report the found
  // lines here, and the items decide what those lines loot.
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns) override {
    items->OnLinesFound(rows, columns);
  }
  bool IsAutoFill() const override { return false; }

  // ILevelFightHost.
  bool IsPlaying() const override { return true; }
  void FreezeAction(bool, bool) override {}
  void Win() override {}
  void Loose() override {}
  bool IsZen() const override { return false; }
  int GetGold() const override { return 0; }
  void SetGold(int) override {}
  void OnChestPenalty(int, int) override {}
  void OnCoinLooted(int, int) override {}
  void PlayMonsterAttack(int) override {}
  void ShootProjectile() override {}
  void ShootSpecialAttack(engine::Vec2Int) override {}
  void OnMonsterHit(int) override {}
  void OnMonsterDied(int) override {}
  void MoveMonstersToTheirPlaces(const std::vector<MonsterInstance>&) override {}
  bool IsMonsterMoveRunning() const override { return false; }
  void RefreshMonstersScaleAndColor(const std::vector<MonsterInstance>&) override {}
  void RefreshMonsterBar(int, float, float) override {}
  void FadeOutBars(int) override {}
  void OnMonsterFrozen(bool) override {}
  void OnChestHit() override {}
  void OnBossSpecialLanded(engine::Vec2Int) override {}

  // ILevelItemsHost.
  void ShowItemOnLine(bool isRow, int line, ItemID item) override { shown.emplace_back(isRow, line, item); }
  // Only notes the flight. The item stays pending until a test lands it with LandFlights or leaves
  // the level, which lets the tests look at the moment in between.
  void LootItemOnLine(bool isRow, int line) override { loots.emplace_back(isRow, line); }
  void SetSelectionType(GridSelectionTypeID type) override { selections.push_back(type); }
  void SetTargetting(bool t) override { targetting = t; }
  void ClearFXZone() override {}
  void PlayThunderImpact(engine::Vec2Int c) override { thunders.push_back(c); }
  void PlayFireImpact(engine::Vec2Int c) override { fires.push_back(c); }
  void PlayHintAnimation(int x, int y) override { hints.push_back({x, y}); }
  void PlaySound(const char* e) override { sounds.emplace_back(e); }
  void OnInventoryChanged(const InventoryList&) override { ++inventoryChanges; }
  void OnItemReceived(ItemID item) override { received.push_back(item); }
  void OnItemUsed(ItemID item) override { used.push_back(item); }
  bool DoLooseOnItemUse() const override { return noItemQuest; }
  void LooseQuest() override { ++questsLost; }

  // Arrives through the global dispatcher rather than through a host interface, hence the listener
  // the fixture adds and removes.
  void OnHeal(PlayerHealEvent) { ++heals; }
};

// Rows top first. Row 4 (the top) is full; column 0 is full.
constexpr const char* ART =
    "#####\n"
    "#....\n"
    "#.#..\n"
    "#....\n"
    "##..#\n";

// Real rules, fight and items share one recorded Level as their host. A test calls Start for a
// fresh fight and inventory, then moves time with Play and finds lines with Fill. The grid is set
// up once in SetUp, so a test that calls Start again keeps its marks unless it also repeats
// rules.Setup.
class LevelItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level.items = &items;
    Zarn::EventDispatcher::global.AddListener<PlayerHealEvent>(&level, &Level::OnHeal);
    rules.Setup(FromArt(ART), &level);
    // The clamp makes any nextIndex valid: 7 with four candidates gives 3, the last one. Reading
    // the member at call time lets a test steer each drop separately.
    items.randomIndex = [this](int n) { return std::min(nextIndex, n - 1); };
    items.dropSystem().random = [] { return 0.0f; };  // every roll drops
    items.dropSystem().pickItem = [this](BiomeID) { return nextDrop; };
  }
  // The dispatcher is global and outlives the fixture. Without the removal it would keep a pointer
  // to a destroyed Level.
  void TearDown() override { Zarn::EventDispatcher::global.RemoveListener<PlayerHealEvent>(&level, &Level::OnHeal); }

  // A level of `kind` with the player carrying `carried`.
  void Start(std::vector<ItemID> carried, LevelFight::Kind kind = LevelFight::Kind::Monster, int maxLife = 6) {
    LevelFight::Setup setup;
    setup.kind = kind;
    if (kind != LevelFight::Kind::Chest) setup.slots[0] = {true, 1, 10};
    // Read from the rules, so the grid must be set up before Start.
    setup.numLineToFind = rules.numLineToFind();
    setup.maxLife = maxLife;
    // With misses and criticals at 0 and the fight's random fixed at 0.5 below, a change of life
    // in a test comes from what the test did and not from chance.
    setup.missChance = 0;
    setup.criticalChance = 0;
    fight.Start(setup, &level, &rules);
    fight.random = [] { return 0.5f; };
    // Five places: carrying five items is a full inventory, carrying four leaves room for one
    // loot.
    InventoryList inventory(5);
    for (ItemID item : carried) inventory.Add(item);
    items.Start(inventory, kind, BiomeID::Village, tuning, nullptr, &level, &rules, &fight);
    items.Enter();
  }
  // Frames of play from `now`, in steps of `step`; returns the time reached.
  double Play(double now, float seconds, float step = 0.1f) {
    // The small margin absorbs rounding in the summed steps. A sum that ends a hair below
    // `seconds` would otherwise add a frame; with it, 0.1 s is exactly one step and 0.3 s is
    // three.
    for (float t = 0; t < seconds - 1e-4f; t += step) {
      now += step;
      items.Update(step, now);
    }
    return now;
  }
  // Applies the fill directly, without asking the rules which interaction fits, so it works the
  // same while an item is armed. Callers pass cells of the solution; another cell would count as a
  // mistake and be locked.
  void Fill(int x, int y) { rules.ApplyInteraction({x, y}, GridInteraction::FillBlank); }
  // Lands every flight started so far, as the loot animations do.
  void LandFlights() {
    // The drop is looked up again on landing, and a line whose drop is no longer known gives
    // nothing. The list is cleared afterwards so that no flight lands twice.
    for (auto [isRow, line] : level.loots) {
      if (std::optional<Drop> drop = items.FindDrop(isRow, line)) items.OnGiveItem(drop->itemID);
    }
    level.loots.clear();
  }
  // Position of the first such item, or the item count when there is none. Tests use it after
  // spending an item, so they need not assume how the remaining ones are ordered.
  int Index(ItemID item) const {
    const auto& list = items.inventory().Items();
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
  }

  engine::LogCapture log;
  // Declared before the rules, fight and items that are given its address, so it is destroyed
  // after them.
  Level level;
  LevelGridRules rules;
  LevelFight fight;
  LevelItems items;
  DropSystem::Tuning tuning;  // the defaults: 20 s quiet, a roll every 5 s, drops last 10 s, 3 at most
  // Candidates are counted rows first, then columns, and lines that already carry a drop are left
  // out. With five free rows, 0 is the first row and 5 the first column.
  int nextIndex = 0;
  ItemID nextDrop = ItemID::Heart;
};

// With the default tuning the first roll comes at 20 + 5 = 25 s and its drop lies until 35 s. The
// next roll waits another 5 s, to 40 s, so the check near 39.6 s still counts one drop. The last
// 60 s run to about 99.6 s, long enough for a fourth drop if the limit of three did not hold.
TEST_F(LevelItemsTest, NoDropInTheQuietTimeNorWhileTheInventoryIsFullAndOneRollAfterEachDropsLife) {
  Start({});
  double now = Play(0, 20);
  EXPECT_TRUE(items.activeDrops().empty()) << "nothing in the first 20 s";
  while (items.activeDrops().empty() && now < 40) now = Play(now, 0.1f);
  // Frames are 0.1 s long, so the roll can only fall on a frame near 25 s; the tolerance covers
  // one frame and rounding.
  EXPECT_NEAR(now, 25, 0.15) << "the first roll, 5 s later";
  ASSERT_EQ(items.activeDrops().size(), 1u);
  EXPECT_NEAR(items.activeDrops()[0].disappearTime, now + 10, 0.01);
  EXPECT_EQ(std::count(level.sounds.begin(), level.sounds.end(), "SPAWN_ITEM"), 1);
  now = Play(now, 9.8f);
  EXPECT_EQ(items.activeDrops().size(), 1u);
  now = Play(now, 0.3f);
  EXPECT_TRUE(items.activeDrops().empty()) << "its 10 s are up";
  // An expired drop is reported to the strip as ItemID::None. The line is the first row still to
  // find because nextIndex is 0.
  EXPECT_EQ(level.shown.back(), std::make_tuple(true, rules.rowsToComplete()[0], ItemID::None));
  now = Play(now, 4.5f);
  EXPECT_EQ(items.dropSystem().dropCount, 1) << "no roll while the drop may still lie there, then one every 5 s";
  now = Play(now, 60);
  EXPECT_EQ(items.dropSystem().dropCount, 3) << "three drops a level at most";

  // A full inventory holds the clock: its quiet time does not run down meanwhile.
  Start({ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice});
  now = Play(0, 60);
  EXPECT_EQ(items.dropSystem().dropCount, 0);
  EXPECT_FLOAT_EQ(items.dropSystem().delay(), 20);
}

// Each drop builds its candidates anew from the lines still to find. Index 0 therefore means the
// first row for the first drop and the second row for the next one.
TEST_F(LevelItemsTest, ADropLandsOnALineStillToFindThatCarriesNone) {
  Start({});
  const int rows = static_cast<int>(rules.rowsToComplete().size());
  nextIndex = 0;
  items.DropItem(ItemID::Fire, 10);
  items.DropItem(ItemID::Ice, 10);  // index 0 again: the first row carries one already
  ASSERT_EQ(items.activeDrops().size(), 2u);
  EXPECT_EQ(items.activeDrops()[1].lineIndex, rules.rowsToComplete()[1]);
  nextIndex = rows - 2;  // past the three rows left: the first column
  items.DropItem(ItemID::Heart, 10);
  EXPECT_FALSE(items.activeDrops()[2].isRow);
  EXPECT_EQ(items.activeDrops()[2].lineIndex, rules.columnsToComplete()[0]);
}

TEST_F(LevelItemsTest, FindingTheLineInTimeLootsTheItemAndLateItHasVanished) {
  Start({});
  // An update of zero length only moves the items' clock to 100, so the drop below lasts until 110
  // and the row found at 103 is in time.
  items.Update(0, 100);
  nextIndex = 0;
  items.DropItem(ItemID::Thunder, 10);
  // Copied, because the list of active drops changes as drops are looted or expire.
  const Drop drop = items.activeDrops()[0];
  ASSERT_TRUE(drop.isRow);
  ASSERT_EQ(drop.lineIndex, 0) << "the bottom row, ##..#";
  Play(100, 3);
  Fill(0, 0);
  Fill(1, 0);
  EXPECT_TRUE(level.loots.empty()) << "the row is not found yet";
  Fill(4, 0);
  ASSERT_EQ(level.loots.size(), 1u);
  // Pending runs from the start of the flight to its landing; the item is not in the inventory
  // yet.
  EXPECT_EQ(items.pendingLootCount(), 1);
  LandFlights();
  EXPECT_EQ(items.inventory().Items(), std::vector<ItemID>{ItemID::Thunder});
  EXPECT_EQ(level.received, std::vector<ItemID>{ItemID::Thunder});
  EXPECT_EQ(std::count(level.sounds.begin(), level.sounds.end(), "LOOT_ITEM"), 1);

  // A drop whose line is found after its 10 s is gone.
  nextIndex = 0;
  items.DropItem(ItemID::Heart, 10);
  // Read while the drop is still listed. It was made at about 103, so it ends at about 113, and
  // the play below runs to 113.5 before the row is filled.
  const int row = items.activeDrops().back().lineIndex;
  Play(103, 10.5f);
  for (int x = 0; x < 5; ++x) {
    if (rules.gridData().IsGoodCell(x, row)) Fill(x, row);
  }
  EXPECT_TRUE(level.loots.empty());
  EXPECT_EQ(items.inventory().ItemCount(), 1);
}

// Room is decided when the line is found, not when the item lands. With one free place the first
// flight claims it, and a second drop found by the same fill is lost although the inventory is not
// full yet.
TEST_F(LevelItemsTest, AFullInventoryLosesTheDropAndTwoDropsFoundIntoOneFreePlaceLoseOne) {
  Start({ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice});
  nextIndex = 0;
  items.DropItem(ItemID::Fire, 10);
  Fill(0, 0);
  Fill(1, 0);
  Fill(4, 0);
  EXPECT_TRUE(level.loots.empty());
  EXPECT_EQ(level.shown.back(), std::make_tuple(true, 0, ItemID::None)) << "its strip is cleared";

  // The first half found row 0, so the grid is built again. This comes before Start, which reads
  // the number of lines to find.
  rules.Setup(FromArt(ART), &level);
  Start({ItemID::Ice, ItemID::Ice, ItemID::Ice, ItemID::Ice});
  const std::vector<int>& rows = rules.rowsToComplete();
  nextIndex = static_cast<int>(rows.size());  // past the rows: column 0
  items.DropItem(ItemID::Fire, 10);
  // The drop on column 0 does not shift the rows' places among the candidates, so the position in
  // rowsToComplete is also the index to choose.
  nextIndex = static_cast<int>(std::find(rows.begin(), rows.end(), 4) - rows.begin());
  items.DropItem(ItemID::Heart, 10);  // the top row
  // Leaves only (0, 4), the corner shared by column 0 and the top row. Rows 1 and 3 and column 3
  // are found on the way, but they carry nothing, so no loot may have started before the last
  // fill.
  for (int y = 0; y < 4; ++y) Fill(0, y);
  for (int x = 1; x < 5; ++x) Fill(x, 4);
  ASSERT_TRUE(level.loots.empty());
  Fill(0, 4);  // finds the top row and column 0 at once
  ASSERT_EQ(level.loots.size(), 1u) << "one free place: one flight";
  EXPECT_EQ(level.loots[0], std::make_pair(true, 4));
  EXPECT_EQ(level.shown.back(), std::make_tuple(false, 0, ItemID::None)) << "the other is lost";
  LandFlights();
  EXPECT_TRUE(items.inventory().IsFull());
}

// A half heart gives 1 life and a heart gives 2, with a maximum of 8: 5 + 1 = 6, 6 + 2 = 8, and 7
// + 2 stops at 8. The capped heart is still spent and still sends its heal event.
TEST_F(LevelItemsTest, HeartsHealUpToTheMaximumAndAreKeptAtFullLife) {
  Start({ItemID::HeartHalf, ItemID::Heart, ItemID::Heart}, LevelFight::Kind::Monster, 8);
  EXPECT_FALSE(items.CanItemBeUsed(0));
  EXPECT_EQ(items.GetRefusal(1), LevelItems::Refusal::LifeFull);
  EXPECT_FALSE(items.UseItem(1));
  EXPECT_EQ(items.inventory().ItemCount(), 3) << "refused: nothing spent";
  EXPECT_EQ(level.sounds.back(), "UI_REFUSE");

  fight.SetPlayerLife(5);
  ASSERT_TRUE(items.UseItem(0));
  EXPECT_EQ(fight.currentLife(), 6);
  ASSERT_TRUE(items.UseItem(Index(ItemID::Heart)));
  EXPECT_EQ(fight.currentLife(), 8);
  fight.SetPlayerLife(7);
  ASSERT_TRUE(items.UseItem(Index(ItemID::Heart)));
  EXPECT_EQ(fight.currentLife(), 8) << "never above the maximum";
  EXPECT_EQ(items.inventory().ItemCount(), 0);
  EXPECT_EQ(level.heals, 3);
  EXPECT_EQ(level.used, (std::vector<ItemID>{ItemID::HeartHalf, ItemID::Heart, ItemID::Heart}));
}

TEST_F(LevelItemsTest, IceStopsTheNextAttackOnly) {
  Start({ItemID::Ice, ItemID::Ice});
  ASSERT_TRUE(items.UseItem(0));
  EXPECT_TRUE(fight.isMonsterFrozen());
  EXPECT_EQ(items.GetRefusal(0), LevelItems::Refusal::AlreadyFrozen) << "a second ice would be wasted";
  const int life = fight.currentLife();
  // The frozen monster's attack is used up by breaking the ice, so life stays as it was and the
  // following attack is a normal one.
  fight.AttackPlayer(0, true);
  EXPECT_FALSE(fight.isMonsterFrozen());
  EXPECT_EQ(fight.currentLife(), life) << "the attack only broke the ice";
  fight.AttackPlayer(0, true);
  // The recorded host plays no attack animation, so the test itself reports the moment the blow
  // touches.
  fight.OnAttackAnimTouched();
  EXPECT_EQ(fight.currentLife(), life - 1) << "the next one lands";
  EXPECT_EQ(level.used, std::vector<ItemID>{ItemID::Ice});
}

// Using a targeted item takes two steps: UseItem arms it and leaves it in the inventory,
// UseTargettedItem applies it to a cell, spends it and disarms it.
TEST_F(LevelItemsTest, FireShowsTheSolutionsCellsAlongARowAndAColumnAndChangesNoCell) {
  Start({ItemID::Fire});
  ASSERT_TRUE(items.UseItem(0));
  EXPECT_EQ(items.itemInUse(), ItemID::Fire);
  EXPECT_TRUE(level.targetting);
  EXPECT_EQ(level.selections.back(), GridSelectionTypeID::CrossLines);
  EXPECT_EQ(items.inventory().ItemCount(), 1) << "spent only on its cell";
  Fill(0, 0);  // already filled: no hint there
  items.UseTargettedItem({2, 0});
  // Row 0 is ##..#: (1, 0) and (4, 0) are left; column 2 holds (2, 2) and (2, 4).
  std::vector<engine::Vec2Int> expected = {{2, 4}, {2, 2}, {1, 0}, {4, 0}};
  // The order matters in this comparison: the column from top to bottom, then the row from left to
  // right.
  EXPECT_EQ(level.hints, expected);
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      // (0, 0) is skipped because the test filled it itself; hints must leave the other cells
      // blank.
      if (x != 0 || y != 0) {
        EXPECT_EQ(rules.GetStatus(x, y), CellStatus::Blank) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(items.inventory().ItemCount(), 0);
  EXPECT_FALSE(items.IsItemArmed());
  EXPECT_FALSE(level.targetting);
  EXPECT_EQ(level.selections.back(), GridSelectionTypeID::Default);
  EXPECT_EQ(level.used, std::vector<ItemID>{ItemID::Fire});
  EXPECT_EQ(level.fires.size(), 1u);
}

TEST_F(LevelItemsTest, ThunderRevealsItsZoneClippedAtTheCornerAndCancelGivesTheItemBack) {
  Start({ItemID::Thunder, ItemID::Fire});
  ASSERT_TRUE(items.UseItem(0));
  EXPECT_EQ(level.selections.back(), GridSelectionTypeID::Zone3x3);
  // The item was never taken out of the inventory while armed, so cancelling only clears the armed
  // index and restores the default selection.
  items.CancelItemUse();
  EXPECT_FALSE(items.IsItemArmed());
  EXPECT_EQ(items.itemInUseIndex(), -1);
  EXPECT_EQ(items.inventory().ItemCount(), 2) << "cancelling returns it";
  EXPECT_EQ(level.selections.back(), GridSelectionTypeID::Default);

  ASSERT_TRUE(items.UseItem(0));
  items.UseTargettedItem({4, 0});  // the bottom-right corner
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      // The 3x3 zone around (4, 0) would span x 3 to 5 and y -1 to 1. Clipped to the grid it is
      // four cells: (4, 0) becomes filled, while (3, 0), (3, 1) and (4, 1) are locked.
      const bool inZone = x >= 3 && y <= 1;
      const CellStatus expected = !inZone                             ? CellStatus::Blank
                                  : rules.gridData().IsGoodCell(x, y) ? CellStatus::Filled
                                                                      : CellStatus::CrossedLocked;
      EXPECT_EQ(rules.GetStatus(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(items.inventory().Items(), std::vector<ItemID>{ItemID::Fire});
  EXPECT_EQ(level.used, std::vector<ItemID>{ItemID::Thunder});
}

TEST_F(LevelItemsTest, AChestLevelRefusesHeartsAndIceAndANoItemQuestRefusesEverything) {
  Start({ItemID::Heart, ItemID::Ice, ItemID::Fire, ItemID::Thunder}, LevelFight::Kind::Chest);
  // Below the maximum of 6, so the heart's refusal can only come from the kind of level and not
  // from full life.
  fight.SetPlayerLife(2);
  EXPECT_EQ(items.GetRefusal(0), LevelItems::Refusal::NotHere);
  EXPECT_EQ(items.GetRefusal(1), LevelItems::Refusal::NotHere);
  EXPECT_TRUE(items.CanItemBeUsed(2));
  EXPECT_TRUE(items.CanItemBeUsed(3));
  // Four items are carried in five places, so index 4 is a place without an item.
  EXPECT_EQ(items.GetRefusal(4), LevelItems::Refusal::Empty);

  level.noItemQuest = true;
  Start({ItemID::Fire});
  EXPECT_FALSE(items.CanItemBeUsed(0));
  // A use that comes anyway loses the quest.
  EXPECT_TRUE(items.UseItem(0));
  EXPECT_EQ(level.questsLost, 1);
}

TEST_F(LevelItemsTest, LootStillFlyingWhenTheLevelIsLeftLandsInTheInventory) {
  Start({});
  nextIndex = 0;
  items.DropItem(ItemID::Heart, 10);
  Fill(0, 0);
  Fill(1, 0);
  Fill(4, 0);
  ASSERT_EQ(items.pendingLootCount(), 1);
  // No flight was landed by the test. Exit must hand over pending loot itself and then drop what
  // is left on the strips.
  items.Exit();
  EXPECT_EQ(items.inventory().Items(), std::vector<ItemID>{ItemID::Heart});
  EXPECT_TRUE(items.activeDrops().empty());
}

}  // namespace
