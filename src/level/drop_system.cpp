/*
 * Turns frame time into item drops for one level. Init resets the timers and the count; each
 * Update then passes the gates in order: the delay, the cap, the period, the chance and the pick.
 * A drop goes to the handler and refills the delay.
 */
#include "level/drop_system.h"

#include "engine/random.h"
#include "foundation/cvar_list.h"

DropSystem::Tuning DropSystem::TuningFor(const CVarList& record, int gridWidth) {
  Tuning t;
  t.noDropBeforeTime = record.GetNoDropBeforeTime(gridWidth);
  t.dropLifeTime = record.GetDropLifeTime(gridWidth);
  t.maxDropPerLevel = record.maxDropPerLevel;
  t.dropPeriod = record.dropPeriod;
  t.dropChanceEachPeriod = record.dropChanceEachPeriod;
  return t;
}

DropSystem::DropSystem() : random([] { return engine::Random::Value(); }) {}

void DropSystem::Init(BiomeID biomeID, IDropSystemHandler* handler, const Tuning& tuning, const DropRates* rates) {
  _biomeID = biomeID;
  _handler = handler;
  _tuning = tuning;
  _rates = rates;
  _dropLifeTime = tuning.dropLifeTime;
  _delay = tuning.noDropBeforeTime;
  _timeCounter = 0;
  dropCount = 0;
}

void DropSystem::Update(float dt, bool canDrop) {
  if (!canDrop) return;
  if (_delay > 0) {
    _delay -= dt;
    return;
  }
  if (dropCount >= _tuning.maxDropPerLevel) return;
  _timeCounter += dt;
  if (_timeCounter < _tuning.dropPeriod) return;
  _timeCounter = 0;
  // Strictly greater, so with a chance of 0.2 a draw of exactly 0.2 still drops. A failed roll has
  // already reset the period, so the next one waits in full.
  if (random() > _tuning.dropChanceEachPeriod) return;
  ItemID item = ItemID::None;
  if (pickItem) {
    item = pickItem(_biomeID);
  } else if (_rates != nullptr) {
    item = _rates->GetRandomItem(_biomeID);
  }
  if (item == ItemID::None) return;
  ++dropCount;
  if (_handler != nullptr) _handler->DropItem(item, _dropLifeTime);
  // No further roll while this drop may still lie on the grid.
  _delay = _dropLifeTime;
}
