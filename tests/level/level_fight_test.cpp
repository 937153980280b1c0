/*
 * Tests the rules of a level's fight with monsters, a chest or a boss, without drawing anything.
 * The fight reports to a recording host that only keeps gold and lists of calls, while random
 * numbers come from a fixed list or a constant, so each outcome can be worked out by hand. A test
 * fills a Setup, passes it to Start with the host, then causes damage, attacks or time steps and
 * compares the lives, the order of the monsters and what the host was told. A slot names a monster
 * for good, while its index in the list changes as the monsters rotate.
 */
#include "level/level_fight.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "level/level_grid_rules.h"
#include "puzzle/text_art.h"

namespace {

struct Host : ILevelFightHost {
  bool playing = true;
  bool zen = false;
  // Set by hand, since the move calls below do nothing; while it is true the fight must ignore
  // rotations.
  bool moving = false;
  int gold = 0;
  int wins = 0, losses = 0;
  std::vector<bool> freezes;  // freeze argument of every FreezeAction
  std::vector<int> attacks;   // slots whose attack animation started
  int projectiles = 0;
  std::vector<engine::Vec2Int> specials;
  std::vector<int> hits, deaths, fadedBars;
  std::vector<std::pair<int, int>> coins;    // (slot, count)
  std::vector<std::pair<int, int>> penalty;  // (gold after, penalty)

  bool IsPlaying() const override { return playing; }
  void FreezeAction(bool freeze, bool) override { freezes.push_back(freeze); }
  void Win() override { ++wins; }
  void Loose() override { ++losses; }
  bool IsZen() const override { return zen; }
  int GetGold() const override { return gold; }
  // Stores the value that GetGold returns, so coins and penalties add up over several calls.
  void SetGold(int g) override { gold = g; }
  void OnChestPenalty(int after, int p) override { penalty.emplace_back(after, p); }
  void OnCoinLooted(int slot, int count) override { coins.emplace_back(slot, count); }
  void PlayMonsterAttack(int slot) override { attacks.push_back(slot); }
  void ShootProjectile() override { ++projectiles; }
  void ShootSpecialAttack(engine::Vec2Int c) override { specials.push_back(c); }
  void OnMonsterHit(int slot) override { hits.push_back(slot); }
  void OnMonsterDied(int slot) override { deaths.push_back(slot); }
  void MoveMonstersToTheirPlaces(const std::vector<MonsterInstance>&) override {}
  bool IsMonsterMoveRunning() const override { return moving; }
  void RefreshMonstersScaleAndColor(const std::vector<MonsterInstance>&) override {}
  void RefreshMonsterBar(int, float, float) override {}
  void FadeOutBars(int index) override { fadedBars.push_back(index); }
  void OnMonsterFrozen(bool) override {}
  void OnChestHit() override {}
  void OnBossSpecialLanded(engine::Vec2Int) override {}
};

// Draws from a fixed list (0.5 once it runs out).
struct Draws {
  // A hit takes the miss draw first and the critical draw second, so the values must be listed in
  // that order.
  std::deque<float> values;
  float operator()() {
    if (values.empty()) return 0.5f;
    float v = values.front();
    values.pop_front();
    return v;
  }
};

LevelFight::Setup Monsters(int lines, std::vector<int> weights, float period = 10) {
  LevelFight::Setup s;
  s.kind = LevelFight::Kind::Monster;
  // There must be no more weights than the Setup has slots. Slots past the last weight keep their
  // defaults.
  for (size_t k = 0; k < weights.size(); ++k) s.slots[k] = {true, weights[k], period};
  s.numLineToFind = lines;
  s.maxLife = 6;
  s.missChance = 0.1f;
  s.criticalChance = 0.05f;
  return s;
}

std::vector<int> Lives(const LevelFight& fight) {
  std::vector<int> lives;
  for (const auto& m : fight.monsters()) lives.push_back(m.currentLife);
  return lives;
}

std::vector<int> Slots(const LevelFight& fight) {
  std::vector<int> slots;
  for (const auto& m : fight.monsters()) slots.push_back(m.slot);
  return slots;
}

TEST(LevelFightTest, LivesAreDealtFromTheWeightsAndAddUpToTheLines) {
  struct Case {
    int lines;
    std::vector<int> weights;
    std::vector<int> lives;
  };
  // The lives must add up to the lines: 4 + 8 = 12 and 8 + 6 + 6 = 20, where the front monster
  // takes the 2 left over. Weights are not plain shares, as 1 to 3 gives 4 and 8 instead of 3 and
  // 9, and weights of 0 still split 10 lines evenly.
  for (const Case& c :
       std::vector<Case>{{12, {1}, {12}}, {12, {1, 3}, {4, 8}}, {20, {1, 1, 1}, {8, 6, 6}}, {10, {0, 0}, {5, 5}}}) {
    std::vector<MonsterInstance> monsters;
    LevelFight::DealLives(Monsters(c.lines, c.weights), monsters);
    std::vector<int> lives;
    for (const auto& m : monsters) lives.push_back(m.maxLife);
    EXPECT_EQ(lives, c.lives) << c.lines << " lines";
  }
}

TEST(LevelFightTest, DamageOverflowsToTheNextMonsterAndTheDeadFrontRotatesAway) {
  Host host;
  LevelFight fight;
  fight.Start(Monsters(20, {1, 1, 1}), &host, nullptr);  // 8, 6, 6
  fight.DamageMonster(7);
  // 8 - 7 leaves 1 life in front, and 7 coins have been paid so far.
  EXPECT_EQ(Lives(fight), (std::vector<int>{1, 6, 6}));
  fight.DamageMonster(2);  // one line kills the front monster, the second hits monster 1
  EXPECT_EQ(host.deaths, std::vector<int>{0});
  EXPECT_EQ(host.gold, 9) << "one coin per point of damage";
  EXPECT_EQ(host.coins.back(), std::make_pair(1, 1));
  // Two alive behind a dead front: the list turns so an alive monster stands in front.
  EXPECT_EQ(Slots(fight), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Lives(fight), (std::vector<int>{5, 6, 0}));
  // An index in the list and not a slot: monster 0 now stands at index 2, so the bars must be
  // faded after the rotation.
  EXPECT_EQ(host.fadedBars, std::vector<int>{2}) << "the dead monster's bars, at its new place";

  // 5 and 6 lives are left, so 11 points kill both monsters, and 7 + 2 + 11 makes the 20 lines
  // found.
  fight.DamageMonster(11);  // more than needed: the rest falls away
  EXPECT_TRUE(fight.AllMonstersDead());
  EXPECT_EQ(host.wins, 1);
  EXPECT_EQ(fight.nLineFound(), 20);
}

TEST(LevelFightTest, RotationFollowsTheAliveMonstersAndWaitsForTheLastMove) {
  Host host;
  LevelFight fight;
  fight.Start(Monsters(20, {1, 1, 1}), &host, nullptr);
  // Clockwise brings the last monster to the front; counterclockwise sends the front one to the
  // back.
  fight.RotateMonstersClockwise();
  EXPECT_EQ(Slots(fight), (std::vector<int>{2, 0, 1}));
  fight.RotateMonstersCounterClockwise();
  EXPECT_EQ(Slots(fight), (std::vector<int>{0, 1, 2}));
  host.moving = true;
  fight.RotateMonstersClockwise();
  EXPECT_EQ(Slots(fight), (std::vector<int>{0, 1, 2})) << "ignored while monsters move";
  host.moving = false;
  // 8 points kill monster 0 and the other 5 take monster 1 from 6 to 1. The dead front then goes
  // to the end of the list by itself.
  fight.DamageMonster(8 + 5);  // the front monster dies, monster 1 keeps 1 life
  EXPECT_EQ(Slots(fight), (std::vector<int>{1, 2, 0}));
  // Two alive with the front alive: those two swap, the dead one keeps its place.
  fight.RotateMonstersClockwise();
  EXPECT_EQ(Slots(fight), (std::vector<int>{2, 1, 0}));
  // One alive, in front: nothing moves.
  fight.DamageMonster(6);
  fight.RotateMonstersCounterClockwise();
  EXPECT_EQ(Slots(fight).front(), 1);
  EXPECT_FALSE(fight.monsters().front().IsDead());
}

TEST(LevelFightTest, TimersAttackWhenFullOnlyWhileActiveAndHitsPushThemBack) {
  Host host;
  LevelFight fight;
  fight.Start(Monsters(12, {1}, 4), &host, nullptr);
  fight.UpdateMonsterAttackTimers(5);
  EXPECT_TRUE(host.attacks.empty()) << "timers stopped (paused or frozen actions)";
  fight.SetAttackTimerActive(true);
  // A step of 0 adds no time, so the attack comes from what the timer already held: 5 seconds
  // against a period of 4.
  fight.UpdateMonsterAttackTimers(0);
  EXPECT_EQ(host.attacks, std::vector<int>{0}) << "a timer that filled meanwhile fires once active";
  EXPECT_EQ(fight.monsters()[0].attackTimer(), 0);
  // The timer is at 3 and each hit takes off 2, half of the period of 4: 3 becomes 1, then 1 stops
  // at 0 instead of going to -1.
  fight.UpdateMonsterAttackTimers(3);
  fight.DamageMonster(1);
  EXPECT_FLOAT_EQ(fight.monsters()[0].attackTimer(), 1) << "pushed back by half the period";
  fight.DamageMonster(1);
  EXPECT_FLOAT_EQ(fight.monsters()[0].attackTimer(), 0) << "never below 0";
}

TEST(LevelFightTest, HitsMissAndCriticalsFollowTheChancesAndLifeAtZeroLosesOnce) {
  Host host;
  LevelFight fight;
  Draws draws;
  fight.random = [&draws] { return draws(); };
  fight.Start(Monsters(12, {1}), &host, nullptr);
  // 0.05 is under the miss chance of 0.1, so the hit costs no life.
  draws.values = {0.05f};  // below the miss chance
  fight.OnAttackAnimTouched();
  EXPECT_EQ(fight.currentLife(), 6);
  // 0.5 is no miss and 0.01 is under the critical chance of 0.05, so the hit takes 2 lives, from 6
  // to 4. A normal hit below takes 1.
  draws.values = {0.5f, 0.01f};  // not a miss, a critical
  fight.OnAttackAnimTouched();
  EXPECT_EQ(fight.currentLife(), 4);
  draws.values = {0.5f, 0.5f};
  fight.OnAttackAnimTouched();
  EXPECT_EQ(fight.currentLife(), 3);
  fight.SetPlayerLife(0);
  // Life is already 0, so this second call must not report another loss.
  fight.SetPlayerLife(0);
  EXPECT_EQ(host.losses, 1);

  Host zenHost;
  zenHost.zen = true;
  LevelFight zen;
  Draws critical;
  zen.random = [&critical] { return critical(); };
  zen.Start(Monsters(12, {1}), &zenHost, nullptr);
  zen.SetPlayerLife(3);
  // A critical would take 2 from 3 and leave 1, but zen mode stops at 2, which is one heart in
  // these units.
  critical.values = {0.5f, 0.01f};
  zen.OnAttackAnimTouched();
  EXPECT_EQ(zen.currentLife(), 2) << "zen mode never goes below one heart";
  EXPECT_EQ(zenHost.losses, 0);
}

TEST(LevelFightTest, AFrozenMonsterSpendsItsNextAttackOnTheIce) {
  Host host;
  LevelFight fight;
  fight.Start(Monsters(12, {1}), &host, nullptr);
  fight.FreezeMonster(true);
  // The first attack only breaks the ice: no animation starts and the monster is free again, so
  // the second one goes through.
  fight.AttackPlayer(0, false);
  EXPECT_TRUE(host.attacks.empty());
  EXPECT_FALSE(fight.isMonsterFrozen());
  fight.AttackPlayer(0, false);
  EXPECT_EQ(host.attacks, std::vector<int>{0});
}

TEST(LevelFightTest, AChestTakesAGrowingPenaltyAndNeverLeavesNegativeGold) {
  Host host;
  host.gold = 8;
  LevelFight fight;
  LevelFight::Setup chest;
  // The kind and the slots keep their defaults: a chest has lines to find but no monsters to kill.
  chest.numLineToFind = 4;
  fight.Start(chest, &host, nullptr);
  std::vector<EventGoldLost> events;
  struct Listener {
    std::vector<EventGoldLost>* out;
    void On(EventGoldLost e) { out->push_back(e); }
  } listener{&events};
  Zarn::EventDispatcher::global.AddListener<EventGoldLost>(&listener, &Listener::On);
  // The penalty grows by 1 with each attack: 8 - 1 = 7, 7 - 2 = 5, 5 - 3 = 2, and the last 4 would
  // give -2, so gold stops at 0.
  for (int i = 0; i < 4; ++i) fight.AttackPlayer(0, false);
  // The dispatcher is global and outlives this test, so the local listener has to be taken out
  // before it goes out of scope.
  Zarn::EventDispatcher::global.RemoveListener<EventGoldLost>(&listener, &Listener::On);
  EXPECT_EQ(host.penalty, (std::vector<std::pair<int, int>>{{7, 1}, {5, 2}, {2, 3}, {0, 4}}));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back().goldLost, 4) << "the penalty is reported in full";
  EXPECT_EQ(events.back().currentGold, 0);
  // 20 more steps would go far past 10, where the penalty has to stop.
  for (int i = 0; i < 20; ++i) fight.IncreaseChestPenalty();
  EXPECT_EQ(fight.chestErrorPenality(), 10);

  fight.DamageMonster(3);
  EXPECT_EQ(host.wins, 0);
  fight.DamageMonster(1);
  EXPECT_EQ(host.wins, 1) << "every line found opens the chest";
}

TEST(LevelFightTest, TheBossSpecialAttackTargetsACrossAndWipesTheCrossesAroundIt) {
  GridData grid;
  std::string error;
  ASSERT_TRUE(TextArt::Parse("###\n#.#\n###\n", grid, error)) << error;
  struct NoEvents : ILevelGridEvents {
    void OnCellRevealed(int, int, CellStatus) override {}
    void OnHorizontalGroupRevealed(int, int) override {}
    void OnVerticalGroupRevealed(int, int) override {}
    void OnMarkSound(const char*) override {}
    void OnMistake(int, int) override {}
    void OnLinesFound(std::span<const int>, std::span<const int>) override {}
    // Declared before the rules that are given its address, so it outlives them.
    bool IsAutoFill() const override { return false; }
  } gridEvents;
  LevelGridRules rules;
  rules.Setup(std::move(grid), &gridEvents);

  Host host;
  LevelFight fight;
  LevelFight::Setup boss = Monsters(6, {1});
  boss.kind = LevelFight::Kind::Boss;
  // The same 0 also picks the target, which makes it the first cross in the list of candidates.
  fight.random = [] { return 0.0f; };  // always the special attack
  fight.Start(boss, &host, &rules);
  fight.AttackPlayer(0, true);
  EXPECT_EQ(host.projectiles, 1) << "no cross on the grid: a normal shot";
  // Crosses set by the player and locked ones both count. Column 0 is listed before column 1, so
  // (0, 0) is the target even though (1, 1) was set first.
  rules.SetStatus(1, 1, CellStatus::CrossedLocked);
  rules.SetStatus(0, 0, CellStatus::Crossed);
  rules.SetStatus(2, 2, CellStatus::Filled);
  fight.AttackPlayer(0, true);
  ASSERT_EQ(host.specials.size(), 1u);
  EXPECT_EQ(host.specials[0], engine::Vec2Int(0, 0)) << "cells in column order, first draw";
  // Only this call wipes the grid. (1, 1) touches the target at a corner and is cleared although
  // it is locked, while a filled cell keeps its status.
  fight.OnBossSpecialAttackFinished();
  EXPECT_EQ(rules.GetStatus(0, 0), CellStatus::Blank);
  EXPECT_EQ(rules.GetStatus(1, 1), CellStatus::Blank);
  EXPECT_EQ(rules.GetStatus(2, 2), CellStatus::Filled);
  // The last entry has to be false, so that the action runs again once the special attack is over.
  EXPECT_EQ(host.freezes, (std::vector<bool>{true, true, false}));
  fight.AttackPlayer(0, false);
  EXPECT_EQ(host.projectiles, 2) << "a mistake's attack is never the special one";
}

}  // namespace
