#pragma once
// The items of one level: the inventory the player carries (a copy of the save's, written back
// after every change), the drops lying on clue strips with their timer and expiry, looting by
// finding a drop's line, and using items: hearts heal, Ice stops the next attack, Fire shows the
// solution's cells along a row and a column, Thunder reveals a 3 × 3 zone. Fire and Thunder are
// armed first and spent on the cell the player then picks; cancelling gives them back.
//
// Rules only, like LevelGridRules and LevelFight: what it shows goes through ILevelItemsHost,
// and the heal goes on the global dispatcher as PlayerHealEvent.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "foundation/item_id.h"
#include "level/drop.h"
#include "level/drop_system.h"
#include "level/level_fight.h"
#include "level/level_items_host.h"
#include "persistence/inventory_list.h"

class LevelGridRules;

class LevelItems : public IDropSystemHandler {
 public:
  // Why an item cannot be used now; None when it can.
  enum class Refusal { None, NotHere, LifeFull, AlreadyFrozen, Empty };

  // A uniform integer in [0, n); the engine's generator unless a test sets another.
  std::function<int(int)> randomIndex;

  LevelItems();

  // A new level: the inventory taken from the save, the drop timer set up for its biome and grid.
  void Start(const InventoryList& inventory, LevelFight::Kind kind, BiomeID biome, const DropSystem::Tuning& tuning,
             const DropRates* rates, ILevelItemsHost* host, LevelGridRules* grid, LevelFight* fight);
  // Entering (again): no drop on the grid, no item armed.
  void Enter();
  // Leaving: loot still flying to the inventory lands in it, so nothing looted is lost.
  void Exit();

  // One frame of play at scaled game time `now`: the drop timer (held while the inventory is
  // full), then the drops whose time is up vanish.
  void Update(float dt, double now);
  // IDropSystemHandler: the drop lands on a random line still to find that carries none.
  void DropItem(ItemID itemID, float dropLifeTime) override;
  std::optional<Drop> FindDrop(bool isRow, int lineIndex) const;
  void CleanDrops(double now);
  // Lines just found: their drops fly to the inventory, or are lost when it has no room.
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns);
  // A looted item arrived (GiveItemEvent).
  void OnGiveItem(ItemID item);

  Refusal GetRefusal(int index) const;
  bool CanItemBeUsed(int index) const { return GetRefusal(index) == Refusal::None; }
  // Uses the item at `index` (the inventory pop-up's choice): false, with the refuse sound, when
  // it cannot help now.
  bool UseItem(int index);
  void SetItemInUse(ItemID id);
  // The armed item goes back to waiting in the inventory.
  void CancelItemUse();
  // The armed Fire or Thunder strikes `cell`.
  void UseTargettedItem(engine::Vec2Int cell);
  bool IsItemArmed() const { return _itemInUse != ItemID::None; }

  const InventoryList& inventory() const { return _inventory; }
  ItemID itemInUse() const { return _itemInUse; }
  int itemInUseIndex() const { return _itemInUseIndex; }
  const std::vector<Drop>& activeDrops() const { return _activeDrops; }
  DropSystem& dropSystem() { return _dropSystem; }
  int pendingLootCount() const { return static_cast<int>(_pendingLoots.size()); }

 private:
  void RemoveAt(int index);
  void LootLine(bool isRow, int line);
  void Heal(int halfHearts);

  InventoryList _inventory{0};
  LevelFight::Kind _kind = LevelFight::Kind::Monster;
  ILevelItemsHost* _host = nullptr;
  LevelGridRules* _grid = nullptr;
  LevelFight* _fight = nullptr;
  DropSystem _dropSystem;
  std::vector<Drop> _activeDrops;
  std::vector<ItemID> _pendingLoots;         // flying to the inventory
  std::vector<engine::Vec2Int> _candidates;  // reused by DropItem: (isRow, line)
  ItemID _itemInUse = ItemID::None;
  int _itemInUseIndex = -1;
  double _now = 0;
};
