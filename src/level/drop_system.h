#pragma once
// Decides when an item falls onto the grid: a quiet time at the start of the level, then one
// roll every `dropPeriod` seconds with `dropChanceEachPeriod` chance, at most `maxDropPerLevel`
// drops, and no roll while a drop may still lie on the grid. Nothing advances while the
// inventory is full, so a player who cannot pick anything up loses no drop to it.
#include <functional>

#include "content/drop_rates.h"
#include "foundation/biome_id.h"
#include "foundation/item_id.h"

class CVarList;

// Receives the drops (the level).
class IDropSystemHandler {
 public:
  virtual ~IDropSystemHandler() = default;
  virtual void DropItem(ItemID itemID, float dropLifeTime) = 0;
};

class DropSystem {
 public:
  struct Tuning {
    float noDropBeforeTime = 20;
    float dropLifeTime = 10;
    int maxDropPerLevel = 3;
    float dropPeriod = 5;
    float dropChanceEachPeriod = 0.2f;
  };
  // The tuning record's values for a grid `gridWidth` cells wide.
  static Tuning TuningFor(const CVarList& record, int gridWidth);

  // A uniform number in [0, 1]; the engine's generator unless a test sets another.
  std::function<float()> random;
  // The item a roll picks for the biome; the loot tables' weighted pick unless a test sets another.
  std::function<ItemID(BiomeID)> pickItem;

  DropSystem();

  // `rates` must outlive the level (the game's loot tables); null means nothing drops.
  void Init(BiomeID biomeID, IDropSystemHandler* handler, const Tuning& tuning, const DropRates* rates);
  // One frame of play; `canDrop` is false while the inventory is full.
  void Update(float dt, bool canDrop);

  int dropCount = 0;
  float delay() const { return _delay; }
  float dropLifeTime() const { return _dropLifeTime; }

 private:
  BiomeID _biomeID = BiomeID::Village;
  const DropRates* _rates = nullptr;
  IDropSystemHandler* _handler = nullptr;
  Tuning _tuning;
  float _timeCounter = 0;
  float _delay = 0;
  float _dropLifeTime = 10;
};
