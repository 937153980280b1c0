#pragma once
// What the fight beside the grid needs from the level around it: the presentation of monsters,
// attacks and bars, the player's gold and options, and the level's outcome. The level state
// implements it over its views; tests record it.
#include <vector>

#include "engine/math.h"
#include "level/monster_instance.h"

class ILevelFightHost {
 public:
  virtual ~ILevelFightHost() = default;

  // Outcome and the player's actions.
  virtual bool IsPlaying() const = 0;
  virtual void FreezeAction(bool freeze, bool showSelector) = 0;
  virtual void Win() = 0;
  virtual void Loose() = 0;
  virtual bool IsZen() const = 0;

  // The player's gold (the save's), capped by the save.
  virtual int GetGold() const = 0;
  virtual void SetGold(int gold) = 0;
  // A chest level's penalty was taken: show it, freeze briefly, check the gold achievements.
  virtual void OnChestPenalty(int goldAfter, int penalty) = 0;
  // d0 gold is looted at the hit monster's coin spot (added to the gold by the fight already).
  virtual void OnCoinLooted(int slot, int count) = 0;

  // Monsters.
  virtual void PlayMonsterAttack(int slot) = 0;
  virtual void ShootProjectile() = 0;
  virtual void ShootSpecialAttack(engine::Vec2Int targetCell) = 0;
  virtual void OnMonsterHit(int slot) = 0;
  virtual void OnMonsterDied(int slot) = 0;
  // Every monster's root moves to the place of its index; requests while a move runs are
  // refused upstream through IsMonsterMoveRunning.
  virtual void MoveMonstersToTheirPlaces(const std::vector<MonsterInstance>& monsters) = 0;
  virtual bool IsMonsterMoveRunning() const = 0;
  virtual void RefreshMonstersScaleAndColor(const std::vector<MonsterInstance>& monsters) = 0;
  virtual void RefreshMonsterBar(int index, float lifeRatio, float attackRatio) = 0;
  // The bar group at that place fades out (its monster is dead).
  virtual void FadeOutBars(int index) = 0;
  virtual void OnMonsterFrozen(bool frozen) = 0;
  // The chest shakes (a chest level's line found).
  virtual void OnChestHit() = 0;
  // The boss's special attack landed: the crosses of the 3 × 3 block around the cell are wiped.
  virtual void OnBossSpecialLanded(engine::Vec2Int targetCell) = 0;
};
