/*
 * Keeps the fight of a grid level: the monsters' lives and attack timers, the player's life and
 * the chest's gold penalty. Start must come first, as it sets the host that the other methods
 * call. AttackPlayer freezes the action for a monster or boss and has the host play the attack;
 * its effect comes later, when the host calls back, and that callback also lifts the freeze. In
 * the other direction, DamageMonster hits the front monster first, passes on what is left and
 * brings a living monster to the front.
 */
#include "level/level_fight.h"

#include <algorithm>
#include <cmath>

#include "content/level_content.h"
#include "engine/random.h"
#include "foundation/cvar_list.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "level/level_grid_rules.h"

LevelFight::LevelFight() : random([] { return engine::Random::Value(); }) {
  // One monster per setup slot at most, so neither vector has to grow during a fight.
  _monsters.reserve(3);
  _alive.reserve(3);
}

LevelFight::Setup LevelFight::SetupFor(const LevelContent& content, const CVarList& tuning, int numLineToFind,
                                       int maxLife) {
  Setup setup;
  // Boss is tested first and wins if the content is both; anything that is neither becomes a
  // chest.
  setup.kind = content.IsBoss() ? Kind::Boss : content.IsMonster() ? Kind::Monster : Kind::Chest;
  const std::string* prefabs[3] = {&content.monsterPrefab, &content.monsterPrefab2, &content.monsterPrefab3};
  const int weights[3] = {content.monsterLifeWeigth, content.monsterLifeWeigth2, content.monsterLifeWeigth3};
  const float timers[3] = {content.attackTimer, content.attackTimer2, content.attackTimer3};
  for (int k = 0; k < 3; ++k) {
    // A chest level holds no monsters, whatever its other slots name.
    setup.slots[k] = {setup.kind != Kind::Chest && !prefabs[k]->empty(), weights[k], timers[k]};
  }
  setup.numLineToFind = numLineToFind;
  setup.maxLife = maxLife;
  setup.missChance = content.MissChance();
  setup.criticalChance = content.CriticalChance();
  setup.monsterDamage = tuning.monsterDamage;
  setup.bossPercentAttackLostOnHit = tuning.bossPercentAttackLostOnHit;
  setup.bossSpecialAttackChance = tuning.bossSpecialAttackChance;
  setup.chestMaxPenalty = tuning.chestMaxPenalty;
  return setup;
}

// Splits the lines to find into monster lives, so that clearing the lines kills them all. Each
// gets one life plus its weighted share of the rest, rounded down, and the front one takes the
// remainder. With 10 lines and weights 2, 1, 1, the 7 spare lives give 3 + 1, 1 + 1 and 1 + 1; the
// 2 left over make it 6, 2, 2.
void LevelFight::DealLives(const Setup& setup, std::vector<MonsterInstance>& monsters) {
  monsters.clear();
  if (setup.kind == Kind::Chest) return;
  const int n = setup.numLineToFind;
  int m = 0;
  int totalWeight = 0;
  for (const Slot& slot : setup.slots) {
    if (!slot.present) continue;
    ++m;
    totalWeight += std::max(slot.lifeWeight, 0);
  }
  if (m == 0) return;
  int remaining = n;
  for (int k = 0; k < 3; ++k) {
    const Slot& slot = setup.slots[k];
    if (!slot.present) continue;
    // Weights of 0 everywhere would divide by zero: they then count as equal shares.
    const double share = totalWeight > 0 ? static_cast<double>(std::max(slot.lifeWeight, 0)) / totalWeight : 1.0 / m;
    const int life = static_cast<int>(std::trunc(share * static_cast<double>(n - m))) + 1;
    monsters.emplace_back(k, life, slot.attackTimer);
    remaining -= life;
  }
  monsters.front().maxLife += remaining;
  monsters.front().currentLife += remaining;
}

void LevelFight::Start(const Setup& setup, ILevelFightHost* host, LevelGridRules* grid) {
  _setup = setup;
  _host = host;
  _grid = grid;
  DealLives(_setup, _monsters);
  _isMonsterFrozen = false;
  // Until this is switched on, IncrementAttackTimer still updates the monsters but starts no
  // attack.
  _isAttackTimerActive = false;
  _currentLife = _setup.maxLife;
  _nLineFound = 0;
  _chestErrorPenality = 1;
  _specialAttackTargetCell = {};
  if (!IsChest()) _host->RefreshMonstersScaleAndColor(_monsters);
  RefreshMonsterBars();
}

void LevelFight::UpdateMonsterAttackTimers(float dt) {
  for (int i = 0; i < MonsterCount(); ++i) IncrementAttackTimer(i, dt);
  RefreshMonsterBars();
}

// The step can be negative: HitMonster passes one to set a monster's attack back.
void LevelFight::IncrementAttackTimer(int i, float dt) {
  if (i < 0 || i >= MonsterCount()) return;
  MonsterInstance& monster = _monsters[static_cast<size_t>(i)];
  if (!monster.IsDead()) {
    monster.Update(dt);
    if (monster.ShouldAttack() && _isAttackTimerActive) {
      AttackPlayer(i, true);
      // The reset follows even when the attack only broke the ice, so that attack is used up.
      monster.ResetAttack();
    }
  }
  _host->RefreshMonsterBar(i, monster.LifeRatio(), monster.AttackRatio());
}

void LevelFight::AttackPlayer(int monsterIndex, bool fromTimer) {
  if (_isMonsterFrozen) {
    // The attack is spent on breaking the ice.
    FreezeMonster(false);
    return;
  }
  switch (_setup.kind) {
    case Kind::Boss: {
      _host->FreezeAction(true, true);
      // Only a timed attack can be special. If the roll fails or the grid holds no cross, the boss
      // falls back to the projectile.
      if (fromTimer && random() <= _setup.bossSpecialAttackChance && _grid != nullptr) {
        _crossCells.clear();
        for (int x = 0; x < _grid->width(); ++x) {
          for (int y = 0; y < _grid->height(); ++y) {
            CellStatus s = _grid->GetStatus(x, y);
            if (s == CellStatus::Crossed || s == CellStatus::CrossedLocked) _crossCells.emplace_back(x, y);
          }
        }
        if (!_crossCells.empty()) {
          int n = static_cast<int>(_crossCells.size());
          // With 5 crosses a roll of 0.5 picks index 2; the min keeps a roll of exactly 1 at index
          // 4 instead of 5.
          int pick = std::min(static_cast<int>(random() * static_cast<float>(n)), n - 1);
          _specialAttackTargetCell = _crossCells[static_cast<size_t>(pick)];
          _host->ShootSpecialAttack(_specialAttackTargetCell);
          return;
        }
      }
      _host->ShootProjectile();
      return;
    }
    case Kind::Monster:
      if (monsterIndex < 0 || monsterIndex >= MonsterCount()) return;
      _host->FreezeAction(true, true);
      // The host is given the slot, which stays with the monster, and not the index, which changes
      // as the row rotates. Bars, in contrast, are addressed by index.
      _host->PlayMonsterAttack(_monsters[static_cast<size_t>(monsterIndex)].slot);
      return;
    case Kind::Chest: {
      const int gold = std::clamp(_host->GetGold() - _chestErrorPenality, 0, 99999);
      _host->SetGold(gold);
      // Copied before the increase so that the event and the host report the same sum. It is the
      // full penalty even when less gold was left: with 2 gold and a penalty of 3, gold becomes 0
      // and 3 is reported.
      const int penalty = _chestErrorPenality;
      Zarn::EventDispatcher::global.Send(EventGoldLost(gold, penalty));
      IncreaseChestPenalty();
      _host->OnChestPenalty(gold, penalty);
      return;
    }
  }
}

void LevelFight::OnAttackAnimTouched() {
  const bool miss = random() < _setup.missChance;
  // Rolled only when the attack did not miss: a miss chance of 0.2 and a critical chance of 0.5
  // give 0.8 * 0.5 = 0.4 criticals overall.
  const bool critical = !miss && random() < _setup.criticalChance;
  const int damage = miss ? 0 : (critical ? 2 * _setup.monsterDamage : _setup.monsterDamage);
  int life = _currentLife - damage;
  // Zen mode lifts the result to at least 2, before SetPlayerLife clamps it to the maximum.
  if (_host->IsZen() && life < 2) life = 2;
  SetPlayerLife(life);
  Zarn::EventDispatcher::global.Send(PlayerHitEvent(miss       ? PlayerHitEvent::Feedback::Miss
                                                    : critical ? PlayerHitEvent::Feedback::Critical
                                                               : PlayerHitEvent::Feedback::Hit));
}

void LevelFight::OnAttackAnimFinished() {
  // A hit that ended the level must not set the action going again.
  if (_host->IsPlaying()) _host->FreezeAction(false, false);
}

void LevelFight::OnBossAttackFinished() {
  OnAttackAnimTouched();
  if (_host->IsPlaying()) _host->FreezeAction(false, false);
}

// Blanks the crosses, locked ones included, in the 3 by 3 block around the target; other cells
// keep their status and the player loses no life. Around corner (0, 0) only four of the nine cells
// lie inside the grid.
void LevelFight::OnBossSpecialAttackFinished() {
  _host->OnBossSpecialLanded(_specialAttackTargetCell);
  if (_grid != nullptr) {
    for (int x = _specialAttackTargetCell.x - 1; x <= _specialAttackTargetCell.x + 1; ++x) {
      for (int y = _specialAttackTargetCell.y - 1; y <= _specialAttackTargetCell.y + 1; ++y) {
        if (!_grid->IsInside({x, y})) continue;
        CellStatus s = _grid->GetStatus(x, y);
        if (s == CellStatus::Crossed || s == CellStatus::CrossedLocked) _grid->SetStatus(x, y, CellStatus::Blank);
      }
    }
  }
  if (_host->IsPlaying()) _host->FreezeAction(false, false);
}

void LevelFight::SetPlayerLife(int life) {
  life = std::clamp(life, 0, _setup.maxLife);
  // An unchanged life sends nothing, so Loose is not called again for a player already at 0.
  if (life == _currentLife) return;
  _currentLife = life;
  Zarn::EventDispatcher::global.Send(PlayerLifeChangedEvent(life));
  if (life == 0) _host->Loose();
}

// Returns the damage really dealt, at most the life left, so that DamageMonster can pass the rest
// to the next monster.
int LevelFight::HitMonster(int index, int damage) {
  MonsterInstance& monster = _monsters[static_cast<size_t>(index)];
  if (monster.IsDead() || damage <= 0) return 0;
  const int d = std::min(damage, monster.currentLife);
  monster.currentLife -= d;
  _host->OnMonsterHit(monster.slot);
  // Every point of damage is a coin, at once.
  _host->SetGold(std::min(_host->GetGold() + d, 99999));
  _host->OnCoinLooted(monster.slot, d);
  if (monster.IsDead()) _host->OnMonsterDied(monster.slot);
  // The hit also delays the attack, for ordinary monsters as well as bosses: a share of 0.2 and a
  // period of 10 give a step of -2.
  if (_isAttackTimerActive) IncrementAttackTimer(index, -_setup.bossPercentAttackLostOnHit * monster.attackPeriod);
  return d;
}

void LevelFight::DamageMonster(int totalDamage) {
  if (IsChest()) {
    if (totalDamage > 0) {
      _nLineFound += totalDamage;
      if (_nLineFound == _setup.numLineToFind) _host->Win();
      Zarn::EventDispatcher::global.Send(MonsterHitEvent());
      _host->OnChestHit();
    }
    return;
  }
  if (_monsters.empty()) return;
  if (totalDamage > 0) {
    _nLineFound += totalDamage;
    // Excess damage carries over: 4 points against lives 2 and 5 kill the front monster and leave
    // the second with 3.
    totalDamage -= HitMonster(0, totalDamage);
    for (int i = 1; i < MonsterCount() && totalDamage > 0 && !AllMonstersDead(); ++i) {
      totalDamage -= HitMonster(i, totalDamage);
    }
    if (AllMonstersDead()) {
      RefreshMonsterBars();
      _host->Win();
    }
  }
  // Kept outside the damage test: Rotate refuses while monsters are moving, so a later call, even
  // with 0 damage, can still bring a living one forward.
  if (!AllMonstersDead() && _monsters.front().IsDead()) {
    // Slots are noted before rotating, because the dead monsters' indices change and their bars
    // must be faded at the new ones.
    const int deadFront = _monsters.front().slot;
    int secondDead = -1;
    if (MonsterCount() > 1 && _monsters[1].IsDead()) {
      secondDead = _monsters[1].slot;
    } else if (MonsterCount() > 2 && _monsters[2].IsDead()) {
      secondDead = _monsters[2].slot;
    }
    // If the second monster lives, counterclockwise brings it to the front. If it is dead too, one
    // monster remains and Rotate swaps it forward in either direction.
    if (MonsterCount() > 1 && _monsters[1].IsDead()) {
      RotateMonstersClockwise();
    } else {
      RotateMonstersCounterClockwise();
    }
    for (int i = 1; i < MonsterCount(); ++i) {
      const int slot = _monsters[static_cast<size_t>(i)].slot;
      if (slot == deadFront || slot == secondDead) _host->FadeOutBars(i);
    }
  }
  if (AllMonstersDead()) {
    for (int i = 0; i < MonsterCount(); ++i) _host->FadeOutBars(i);
  }
}

// Also true for an empty row, which is why DamageMonster returns before asking.
bool LevelFight::AllMonstersDead() const {
  return std::all_of(_monsters.begin(), _monsters.end(), [](const MonsterInstance& m) { return m.IsDead(); });
}

// Appends indices in row order without clearing `result`; the caller empties it first.
int LevelFight::GetAliveMonsters(std::vector<int>& result) const {
  int count = 0;
  for (int i = 0; i < MonsterCount(); ++i) {
    if (_monsters[static_cast<size_t>(i)].IsDead()) continue;
    result.push_back(i);
    ++count;
  }
  return count;
}

void LevelFight::RotateMonstersClockwise() { Rotate(true); }
void LevelFight::RotateMonstersCounterClockwise() { Rotate(false); }

// With two alive and one of them in front, they trade places so that a dead monster between them
// never leads: A, dead B, C becomes C, B, A. A lone survivor is only moved if it is not in front.
// Otherwise the whole row turns.
void LevelFight::Rotate(bool clockwise) {
  if (IsChest() || _monsters.empty() || _host->IsMonsterMoveRunning()) return;
  _alive.clear();
  const int alive = GetAliveMonsters(_alive);
  const bool frontAlive = !_monsters.front().IsDead();
  if (alive == 2 && frontAlive) {
    SwapMonsters(_alive[0], _alive[1]);
  } else if (alive == 1) {
    if (!frontAlive) SwapMonsters(0, _alive[0]);
  } else if (MonsterCount() > 1) {
    if (clockwise) {
      // Reverse iterators bring the last monster to the front, A B C to C A B; the other branch
      // gives B C A.
      std::rotate(_monsters.rbegin(), _monsters.rbegin() + 1, _monsters.rend());
    } else {
      std::rotate(_monsters.begin(), _monsters.begin() + 1, _monsters.end());
    }
    _host->MoveMonstersToTheirPlaces(_monsters);
  }
  _host->RefreshMonstersScaleAndColor(_monsters);
  RefreshMonsterBars();
}

void LevelFight::SwapMonsters(int index1, int index2) {
  if (index1 == index2) return;
  std::swap(_monsters[static_cast<size_t>(index1)], _monsters[static_cast<size_t>(index2)]);
  _host->MoveMonstersToTheirPlaces(_monsters);
}

void LevelFight::RefreshMonsterBars() {
  for (int i = 0; i < MonsterCount(); ++i) {
    const MonsterInstance& m = _monsters[static_cast<size_t>(i)];
    _host->RefreshMonsterBar(i, m.LifeRatio(), m.AttackRatio());
  }
}

// Sends the event and tells the host even if the state is unchanged. AttackPlayer calls it with
// false to spend an attack on thawing.
void LevelFight::FreezeMonster(bool freeze) {
  if (IsChest()) return;
  _isMonsterFrozen = freeze;
  Zarn::EventDispatcher::global.Send(FreezeMonsterEvent(freeze));
  _host->OnMonsterFrozen(freeze);
}

// With a maximum of 3, successive errors cost 1, 2, 3, 3; Start sets it back to 1.
void LevelFight::IncreaseChestPenalty() {
  _chestErrorPenality = std::min(_chestErrorPenality + 1, _setup.chestMaxPenalty);
}
