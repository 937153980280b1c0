#pragma once
// Plays one level with the scripted player against the game's own rules (LevelGridRules) and
// fight (LevelFight), on a fake clock: no window, no frames, time jumps from one event to the
// next (a mark, a monster's timer filling). It stands where the level state stands, answering
// the rules and the fight the way GameStateLevel does, minus the views.
#include <vector>

#include "balance_random.h"
#include "level/level_fight.h"
#include "level/level_fight_host.h"
#include "level/level_grid_events.h"
#include "level/level_grid_rules.h"
#include "scripted_player.h"

class LevelSimulation : private ILevelGridEvents, private ILevelFightHost {
 public:
  // How long the player's actions stay frozen by what happens on screen, in seconds (the
  // timers stop meanwhile, as in the game).
  struct Pauses {
    float monsterAttack = 1;       // a monster's lunge
    float bossProjectile = 0.45f;  // the boss's shot
    float bossSpecial = 0.3f;      // the boss's special shot
    float goldLoss = 0.6f;         // a chest's penalty
  };
  // The game's pauses: the lunge's, the shots', the chest's.
  static Pauses GamePauses(float specialProjectileDuration);

  struct Run {
    bool won = false;
    bool lost = false;
    double seconds = 0;  // from the start to the win, the loss or the end of the plan
    int life = 0;        // half hearts left
    int mistakes = 0;
    int hits = 0;  // attacks that took life
    int goldLost = 0;
  };

  // `shareCleanPlay`: the rules' answers up to a run's first wrong fill are the same in every
  // run, so they are recorded once and replayed (the results are the same, sooner). Off, every
  // run asks the live rules.
  LevelSimulation(const ScriptedPlayer& player, const GridData& grid, const LevelFight::Setup& fight, Pauses pauses,
                  bool shareCleanPlay = true);

  Run Play(BalanceRandom& random);

 private:
  void SetupRules();
  // Plays the plan without a mistake on the rules alone, keeping the rules before every step
  // and the lines every step found.
  void RecordCleanPlay();
  // Lets `seconds` pass while the player thinks: the timers run and attacks land.
  void Wait(double seconds);
  // Plays out the attack a rule just started (a lunge or a shot) and lets its pause pass.
  void ResolveAttack();
  // A wrong fill near `cell` (beside it, else on its row or column, else anywhere), if an empty
  // cell is still blank there.
  void MakeMistake(engine::Vec2Int cell);
  void RemarkWipedCrosses();
  bool Playing() const { return !_run.won && !_run.lost; }

  // ILevelGridEvents
  void OnCellRevealed(int x, int y, CellStatus status) override;
  void OnHorizontalGroupRevealed(int, int) override {}
  void OnVerticalGroupRevealed(int, int) override {}
  void OnMarkSound(const char*) override {}
  void OnMistake(int x, int y) override;
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns) override;
  bool IsAutoFill() const override { return false; }

  // ILevelFightHost
  bool IsPlaying() const override { return Playing(); }
  void FreezeAction(bool freeze, bool) override { _fight.SetAttackTimerActive(!freeze); }
  void Win() override { _run.won = true; }
  void Loose() override { _run.lost = true; }
  bool IsZen() const override { return false; }
  int GetGold() const override { return _gold; }
  void SetGold(int gold) override { _gold = gold; }
  void OnChestPenalty(int goldAfter, int penalty) override;
  void OnCoinLooted(int, int) override {}
  void PlayMonsterAttack(int) override { _pending = Pending::Lunge; }
  void ShootProjectile() override { _pending = Pending::Projectile; }
  void ShootSpecialAttack(engine::Vec2Int) override { _pending = Pending::Special; }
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

  enum class Pending { None, Lunge, Projectile, Special };

  const ScriptedPlayer& _player;
  const GridData& _grid;
  LevelFight::Setup _setup;
  Pauses _pauses;
  LevelGridRules _rules;
  LevelFight _fight;
  BalanceRandom* _random = nullptr;
  Run _run;
  double _clock = 0;
  double _pace = 1;  // this run's player: their times scaled by it
  int _gold = 0;
  Pending _pending = Pending::None;
  std::vector<engine::Vec2Int> _wiped;
  std::vector<LevelGridRules> _cleanRules;  // before each step of the clean play
  std::vector<int> _cleanLinesFound;        // lines each step of the clean play found
  bool _recording = false;
  int _linesFound = 0;
  std::vector<engine::Vec2Int> _candidates;
};
