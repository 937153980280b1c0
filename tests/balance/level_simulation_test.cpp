/*
 * Simulates many fights on small puzzles and checks the averages that BalanceCheck::PlayLevel
 * returns. The helpers build a grid, a fight with one monster and a player model, and pass a fixed
 * seed, so the bounds below are tested against repeatable numbers. The tests set the attack timer
 * and mistake rate to extremes to isolate one cause of damage at a time.
 */
#include "level_simulation.h"

#include <gtest/gtest.h>

#include "balance_check.h"
#include "puzzle/text_art.h"

namespace {

// A cross of nine filled cells: the middle row and the middle column of a 5x5 grid.
GridData Plus() {
  GridData grid;
  std::string error;
  EXPECT_TRUE(TextArt::Parse("..#..\n..#..\n#####\n..#..\n..#..\n", grid, error)) << error;
  return grid;
}

// An attackTimer of 0 means that the monster never attacks by itself.
LevelFight::Setup OneMonster(float attackTimer) {
  LevelFight::Setup setup;
  setup.kind = LevelFight::Kind::Monster;
  setup.slots[0] = {true, 1, attackTimer};
  setup.missChance = 0.1f;
  setup.criticalChance = 0.05f;
  return setup;
}

BalanceCheck::LevelResult Play(const LevelFight::Setup& setup, float mistakeRate, int runs = 100,
                               float paceSpread = 0.2f) {
  PlayerModel model;
  model.mistakeRate = mistakeRate;
  model.paceSpread = paceSpread;
  return BalanceCheck::PlayLevel(Plus(), setup, model, LevelSimulation::Pauses{}, runs, 7);
}

TEST(LevelSimulationTest, AFightThatNeverAttacksIsWonOnThePlansTime) {
  const GridData grid = Plus();
  // Without spread or mistakes the player follows its plan exactly, so PlanSeconds is an upper
  // limit for the mean; the small margin absorbs rounding.
  const ScriptedPlayer player(PlayerModel{.paceSpread = 0, .mistakeRate = 0}, grid);
  const BalanceCheck::LevelResult r = Play(OneMonster(0), 0, 100, 0);
  EXPECT_EQ(r.lost, 0);
  EXPECT_DOUBLE_EQ(r.meanLife, 6);
  EXPECT_DOUBLE_EQ(r.meanHits, 0);
  // The last line is found with the last fill: no later step is played.
  EXPECT_LE(r.meanSeconds, player.PlanSeconds() + 1e-3);
  EXPECT_GT(r.meanSeconds, player.PlanSeconds() * 0.5);
}

TEST(LevelSimulationTest, AVeryFastMonsterAlwaysWins) {
  const BalanceCheck::LevelResult r = Play(OneMonster(0.5f), 0);
  EXPECT_EQ(r.lost, r.runs);
  EXPECT_DOUBLE_EQ(r.meanLife, 0);
}

TEST(LevelSimulationTest, EveryWrongFillIsPunishedAtOnce) {
  // No timer: only the mistakes' attacks can hurt.
  const BalanceCheck::LevelResult monster = Play(OneMonster(0), 1);
  EXPECT_GT(monster.meanMistakes, 5);
  EXPECT_GT(monster.meanHits, 5);
  EXPECT_GT(monster.lost, monster.runs / 2);
  // A chest takes gold instead, 1, 2, 3... and cannot be lost.
  LevelFight::Setup chest;
  const BalanceCheck::LevelResult gold = Play(chest, 1);
  EXPECT_EQ(gold.lost, 0);
  EXPECT_DOUBLE_EQ(gold.meanLife, 6);
  // Losses of 1, 2, 3 add up to n(n + 1) / 2, so 3 mistakes cost 6. Putting the mean into this
  // formula gives a lower bound: runs with 2 and 4 mistakes lose 3 and 10, a mean of 6.5 against 6
  // for the mean of 3.
  EXPECT_GE(gold.meanGoldLost, gold.meanMistakes * (gold.meanMistakes + 1) / 2 - 1);
}

// Runs replay the recorded clean play up to their first wrong fill: the numbers must be those
// of runs that ask the live rules all the way.
TEST(LevelSimulationTest, ReplayingTheCleanPlayChangesNoNumber) {
  GridData grid;
  std::string error;
  ASSERT_TRUE(
      TextArt::Parse("..##..##..\n.####.###.\n##########\n.########.\n..######..\n"
                     "...####...\n....##....\n#...##...#\n##.####.##\n##########\n",
                     grid, error))
      << error;
  LevelFight::Setup setup = OneMonster(20);
  setup.slots[1] = {true, 2, 26};
  PlayerModel model;
  model.mistakeRate = 0.05f;
  // The last argument switches the replay on or off; grid, setup, model, run count and seed stay
  // equal, so a difference can come from the replay alone.
  const auto shared = BalanceCheck::PlayLevel(grid, setup, model, LevelSimulation::Pauses{}, 200, 3, true);
  const auto live = BalanceCheck::PlayLevel(grid, setup, model, LevelSimulation::Pauses{}, 200, 3, false);
  // Some runs must be lost and some won, otherwise equal totals would say little.
  EXPECT_GT(shared.lost, 0);
  EXPECT_LT(shared.lost, shared.runs);
  EXPECT_EQ(shared.lost, live.lost);
  EXPECT_DOUBLE_EQ(shared.meanLife, live.meanLife);
  EXPECT_DOUBLE_EQ(shared.meanSeconds, live.meanSeconds);
  EXPECT_DOUBLE_EQ(shared.meanMistakes, live.meanMistakes);
  EXPECT_DOUBLE_EQ(shared.meanHits, live.meanHits);
}

TEST(LevelSimulationTest, SameSeedSameNumbers) {
  // A timer of 6 and a few mistakes bring chance into the fight, so equal results depend on the
  // seed.
  const BalanceCheck::LevelResult a = Play(OneMonster(6), 0.03f, 50);
  const BalanceCheck::LevelResult b = Play(OneMonster(6), 0.03f, 50);
  EXPECT_EQ(a.lost, b.lost);
  EXPECT_DOUBLE_EQ(a.meanLife, b.meanLife);
  EXPECT_DOUBLE_EQ(a.meanSeconds, b.meanSeconds);
}

}  // namespace
