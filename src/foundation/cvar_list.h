#pragma once
// The tuning record: the game's balance numbers and a few colours, read once from the "Tweak"
// resource.
#include "engine/math.h"

class CVarList {
 public:
  static constexpr const char* ASSET_NAME = "Tweak";

  int initialGold = 30;
  int monsterDamage = 1;
  int maxDropPerLevel = 3;
  float noDropBeforeTime[4] = {20, 20, 20, 20};
  float dropPeriod = 5;
  float dropChanceEachPeriod = 0.2f;
  float dropLifeTime[4] = {10, 10, 10, 10};
  float dropBlinkTime = 8;
  engine::Color gridNumberColor{0, 0, 0, 1};
  engine::Color gridNumberColorDone{0, 0, 0, 0.4f};
  engine::Color gridNumberColorSelected{0, 0, 0, 1};
  engine::Color gridNumberColorDoneSelected{0, 0, 0, 0.5f};
  engine::Color gridSideColorSelected{1, 1, 1, 1};
  float winAnimDelay = 1;
  engine::Color winAnimGridLineColor{0, 0, 0, 1};
  float bossPercentAttackLostOnHit = 0.5f;
  float bossSpecialAttackChance = 0.2f;
  float specialProjectileDuration = 0.3f;
  engine::Color backgroundMonstersColor{0.6f, 0.6f, 0.6f, 1};
  float backgroundMonstersScale = 0.7f;
  float fontMonsterScale = 0.8f;
  float defaultMissChance = 0.1f;
  float defaultCriticalChance = 0.05f;
  int chestMaxPenalty = 10;
  float hoverAnimSpeed = 2;
  float hoverAnimAmplitude = 0.2f;

  // The shipped record, loaded on first use; nullptr (and another try next time) when the
  // resource is missing or not a record.
  static const CVarList* Get();
  // Forgets the loaded record (tests, or after the content changed).
  static void Reload();
  // Uses `record` instead of the resource until Reload().
  static void Override(const CVarList& record);

  // Width 5 → 0, 10 → 1, 15 → 2, 20 → 3; any other width → 0.
  static int IndexFromGridWidth(int width);
  float GetNoDropBeforeTime(int gridWidth) const { return noDropBeforeTime[IndexFromGridWidth(gridWidth)]; }
  float GetDropLifeTime(int gridWidth) const { return dropLifeTime[IndexFromGridWidth(gridWidth)]; }
};
