#include "level_simulation.h"

#include <algorithm>

#include "level/game_state_level.h"
#include "level/monster_attack.h"
#include "level/monster_box_view.h"

namespace {

// A timer is run a hair past the moment it fills, so float rounding never leaves it a step short.
constexpr float TIMER_OVERSHOOT = 1e-4f;

}  // namespace

LevelSimulation::Pauses LevelSimulation::GamePauses(float specialProjectileDuration) {
  Pauses pauses;
  pauses.monsterAttack = MonsterAttack::DEFAULT_DURATION;
  pauses.bossProjectile = MonsterBoxView::PROJECTILE_DURATION;
  pauses.bossSpecial = specialProjectileDuration;
  pauses.goldLoss = GameStateLevel::GOLD_LOSS_PAUSE;
  return pauses;
}

LevelSimulation::LevelSimulation(const ScriptedPlayer& player, const GridData& grid, const LevelFight::Setup& fight,
                                 Pauses pauses, bool shareCleanPlay)
    : _player(player), _grid(grid), _setup(fight), _pauses(pauses) {
  _fight.random = [this] { return _random->Value(); };
  SetupRules();
  _setup.numLineToFind = _rules.numLineToFind();
  // The boss's special attack reads and wipes the grid at random moments: its runs are all
  // played on live rules.
  if (shareCleanPlay && fight.kind != LevelFight::Kind::Boss) RecordCleanPlay();
}

void LevelSimulation::SetupRules() {
  GridData grid;
  grid.Alloc(_grid.width, _grid.height);
  grid.cells = _grid.cells;
  _rules.Setup(std::move(grid), this);
}

void LevelSimulation::RecordCleanPlay() {
  const std::vector<GridSolver::Step>& plan = _player.plan();
  _cleanRules.reserve(plan.size());
  _cleanLinesFound.reserve(plan.size());
  _recording = true;
  for (const GridSolver::Step& step : plan) {
    _cleanRules.push_back(_rules);
    _linesFound = 0;
    _rules.ApplyInteraction({step.x, step.y}, step.filled ? GridInteraction::FillBlank : GridInteraction::CrossBlank);
    _cleanLinesFound.push_back(_linesFound);
  }
  _recording = false;
}

LevelSimulation::Run LevelSimulation::Play(BalanceRandom& random) {
  _random = &random;
  _run = {};
  _clock = 0;
  _gold = 0;
  _pending = Pending::None;
  _wiped.clear();
  // Until its first wrong fill a run marks what the recorded clean play marked, so the rules'
  // answers are the recorded ones; from there it goes on with live rules.
  bool replaying = !_cleanRules.empty();
  if (!replaying) SetupRules();
  _fight.Start(_setup, this, &_rules);
  // Entering the level releases the actions: the timers run from here.
  FreezeAction(false, false);

  const PlayerModel& model = _player.model();
  _pace = 1.0 + model.paceSpread * (2.0 * random.Value() - 1.0);
  Wait(model.startSeconds * _pace);
  const std::vector<GridSolver::Step>& plan = _player.plan();
  for (size_t i = 0; i < plan.size() && Playing(); ++i) {
    const GridSolver::Step& step = plan[i];
    const engine::Vec2Int cell{step.x, step.y};
    // A wrong fill may have locked it already.
    if (!replaying && _rules.GetStatus(cell.x, cell.y) != CellStatus::Blank) continue;
    Wait(_player.StepSeconds(step) * _pace);
    if (!Playing()) break;
    if (step.filled) {
      if (random.Value() < model.mistakeRate) {
        if (replaying) {
          _rules = _cleanRules[i];
          replaying = false;
        }
        MakeMistake(cell);
        if (!Playing()) break;
        // Back to the right cell.
        Wait(model.remarkSeconds * _pace);
        if (!Playing()) break;
      }
      if (replaying) {
        _fight.DamageMonster(_cleanLinesFound[i]);
      } else {
        _rules.ApplyInteraction(cell, GridInteraction::FillBlank);
      }
    } else if (!replaying) {
      _rules.ApplyInteraction(cell, GridInteraction::CrossBlank);
    }
    RemarkWipedCrosses();
  }
  _run.seconds = _clock;
  _run.life = _fight.currentLife();
  return _run;
}

void LevelSimulation::Wait(double seconds) {
  while (seconds > 0 && Playing()) {
    double step = seconds;
    if (_fight.isAttackTimerActive()) {
      for (const MonsterInstance& monster : _fight.monsters()) {
        if (monster.IsDead() || monster.attackPeriod <= 0) continue;
        const double left = std::max(0.0f, monster.attackPeriod - monster.attackTimer()) + TIMER_OVERSHOOT;
        step = std::min(step, left);
      }
      _fight.UpdateMonsterAttackTimers(static_cast<float>(step));
    }
    _clock += step;
    seconds -= step;
    ResolveAttack();
  }
}

void LevelSimulation::ResolveAttack() {
  const Pending pending = _pending;
  _pending = Pending::None;
  const int lifeBefore = _fight.currentLife();
  switch (pending) {
    case Pending::None:
      return;
    case Pending::Lunge:
      _fight.OnAttackAnimTouched();
      _clock += _pauses.monsterAttack;
      _fight.OnAttackAnimFinished();
      break;
    case Pending::Projectile:
      _clock += _pauses.bossProjectile;
      _fight.OnBossAttackFinished();
      break;
    case Pending::Special:
      _clock += _pauses.bossSpecial;
      _fight.OnBossSpecialAttackFinished();
      break;
  }
  if (_fight.currentLife() < lifeBefore) ++_run.hits;
}

void LevelSimulation::MakeMistake(engine::Vec2Int cell) {
  auto wrong = [this](int x, int y) {
    return _rules.IsInside({x, y}) && !_grid.IsGoodCell(x, y) && _rules.GetStatus(x, y) == CellStatus::Blank;
  };
  _candidates.clear();
  for (engine::Vec2Int d : {engine::Vec2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    if (wrong(cell.x + d.x, cell.y + d.y)) _candidates.emplace_back(cell.x + d.x, cell.y + d.y);
  }
  if (_candidates.empty()) {
    for (int x = 0; x < _grid.width; ++x) {
      if (wrong(x, cell.y)) _candidates.emplace_back(x, cell.y);
    }
    for (int y = 0; y < _grid.height; ++y) {
      if (wrong(cell.x, y)) _candidates.emplace_back(cell.x, y);
    }
  }
  if (_candidates.empty()) {
    for (int x = 0; x < _grid.width; ++x) {
      for (int y = 0; y < _grid.height; ++y) {
        if (wrong(x, y)) _candidates.emplace_back(x, y);
      }
    }
  }
  if (_candidates.empty()) return;
  const engine::Vec2Int target = _candidates[static_cast<size_t>(_random->Range(static_cast<int>(_candidates.size())))];
  _rules.ApplyInteraction(target, GridInteraction::FillBlank);
}

void LevelSimulation::RemarkWipedCrosses() {
  // The special attack may land again while the player re-marks: every wiped cell is taken in
  // turn until none is left.
  while (!_wiped.empty() && Playing()) {
    const engine::Vec2Int cell = _wiped.back();
    _wiped.pop_back();
    if (_rules.GetStatus(cell.x, cell.y) != CellStatus::Blank) continue;
    Wait(_player.model().remarkSeconds * _pace);
    if (!Playing()) return;
    _rules.ApplyInteraction(cell, GridInteraction::CrossBlank);
  }
}

void LevelSimulation::OnCellRevealed(int x, int y, CellStatus status) {
  // The player never clears a cross: a cell turning blank was wiped by the boss.
  if (status == CellStatus::Blank) _wiped.emplace_back(x, y);
}

void LevelSimulation::OnMistake(int, int) {
  ++_run.mistakes;
  // As the level state does: the front monster attacks at once (a chest takes its penalty).
  _fight.AttackPlayer(0, false);
  ResolveAttack();
}

void LevelSimulation::OnLinesFound(std::span<const int> rows, std::span<const int> columns) {
  const int found = static_cast<int>(rows.size() + columns.size());
  if (_recording) {
    _linesFound = found;
  } else {
    _fight.DamageMonster(found);
  }
}

void LevelSimulation::OnChestPenalty(int, int penalty) {
  _run.goldLost += penalty;
  // The gold-loss pause: the actions freeze briefly.
  _clock += _pauses.goldLoss;
}
