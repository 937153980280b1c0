#pragma once
// The fight beside the grid: monsters' lives dealt out from their weights, attack timers,
// hit/miss/critical chances, damage with overflow to the next monster, death and rotation, the
// boss's two attacks, the Ice freeze, the player's life in half hearts and a chest level's
// growing gold penalty. Rules only: what it shows goes through ILevelFightHost, and the typed
// events (life changed, hit, freeze, gold lost, chest hit) go on the global dispatcher.
#include <functional>
#include <vector>

#include "engine/math.h"
#include "level/level_fight_host.h"
#include "level/monster_instance.h"

class CVarList;
class LevelContent;
class LevelGridRules;

class LevelFight {
 public:
  enum class Kind { Monster, Boss, Chest };

  // One monster slot of the level record.
  struct Slot {
    bool present = false;
    int lifeWeight = 1;
    float attackTimer = 10;
  };

  struct Setup {
    Kind kind = Kind::Chest;
    Slot slots[3];
    int numLineToFind = 0;
    int maxLife = 6;
    float missChance = 0;
    float criticalChance = 0;
    int monsterDamage = 1;
    float bossPercentAttackLostOnHit = 0.5f;
    float bossSpecialAttackChance = 0.2f;
    int chestMaxPenalty = 10;
  };

  // The fight a level record describes: its kind, slots, hit chances and the tuning record's
  // numbers. A level without a monster box has no slot to fill: the caller clears them.
  static Setup SetupFor(const LevelContent& content, const CVarList& tuning, int numLineToFind, int maxLife);

  // A uniform number in [0, 1]; the engine's generator unless a test sets another.
  std::function<float()> random;

  LevelFight();

  // A new level: lives dealt out, timers at 0, life full, penalty 1, not frozen.
  void Start(const Setup& setup, ILevelFightHost* host, LevelGridRules* grid);

  Kind kind() const { return _setup.kind; }
  bool IsChest() const { return _setup.kind == Kind::Chest; }
  const std::vector<MonsterInstance>& monsters() const { return _monsters; }
  int MonsterCount() const { return static_cast<int>(_monsters.size()); }
  int currentLife() const { return _currentLife; }
  int maxLife() const { return _setup.maxLife; }
  int nLineFound() const { return _nLineFound; }
  int chestErrorPenality() const { return _chestErrorPenality; }
  bool isMonsterFrozen() const { return _isMonsterFrozen; }
  bool isAttackTimerActive() const { return _isAttackTimerActive; }
  void SetAttackTimerActive(bool active) { _isAttackTimerActive = active; }
  engine::Vec2Int specialAttackTargetCell() const { return _specialAttackTargetCell; }

  // Lives: trunc(weight / total weight × (lines − monsters)) + 1 each, the rest to the first,
  // so the lives add up to the lines to find.
  static void DealLives(const Setup& setup, std::vector<MonsterInstance>& monsters);

  void UpdateMonsterAttackTimers(float dt);
  void IncrementAttackTimer(int monsterIndex, float dt);
  void AttackPlayer(int monsterIndex, bool fromTimer);
  // The attack reached the player: miss, hit or critical.
  void OnAttackAnimTouched();
  void OnAttackAnimFinished();
  void OnBossAttackFinished();
  void OnBossSpecialAttackFinished();
  void SetPlayerLife(int life);
  void DamageMonster(int totalDamage);
  bool AllMonstersDead() const;
  int GetAliveMonsters(std::vector<int>& result) const;
  void RotateMonstersClockwise();
  void RotateMonstersCounterClockwise();
  void SwapMonsters(int index1, int index2);
  void RefreshMonsterBars();
  void FreezeMonster(bool freeze);
  void IncreaseChestPenalty();

 private:
  // Damage to the monster at `index` (if alive); returns what it took.
  int HitMonster(int index, int damage);
  void Rotate(bool clockwise);

  Setup _setup;
  ILevelFightHost* _host = nullptr;
  LevelGridRules* _grid = nullptr;
  std::vector<MonsterInstance> _monsters;
  std::vector<int> _alive;                   // reused by rotation
  std::vector<engine::Vec2Int> _crossCells;  // reused by the boss's special attack
  bool _isAttackTimerActive = false;
  bool _isMonsterFrozen = false;
  int _currentLife = 6;
  int _nLineFound = 0;
  int _chestErrorPenality = 1;
  engine::Vec2Int _specialAttackTargetCell;
};
