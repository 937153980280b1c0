#pragma once
// What the level's items need from the level around them: the grid view's pictograms, loot
// flights, aiming shapes and impacts, the saved inventory, sounds, the quest and the
// achievements. The level state implements it; tests record it.
#include "engine/math.h"
#include "foundation/item_id.h"
#include "puzzle/selector_interaction.h"

class InventoryList;

class ILevelItemsHost {
 public:
  virtual ~ILevelItemsHost() = default;

  // The line's clue strip shows the item's pictogram (None hides it).
  virtual void ShowItemOnLine(bool isRow, int lineIndex, ItemID item) = 0;
  // The pictogram flies to the inventory; GiveItemEvent arrives when it lands.
  virtual void LootItemOnLine(bool isRow, int lineIndex) = 0;
  virtual void SetSelectionType(GridSelectionTypeID type) = 0;
  // Whether an item that needs a target cell is armed (the game's isTargettingItem).
  virtual void SetTargetting(bool targetting) = 0;
  virtual void ClearFXZone() = 0;
  virtual void PlayThunderImpact(engine::Vec2Int cell) = 0;
  virtual void PlayFireImpact(engine::Vec2Int cell) = 0;
  virtual void PlayHintAnimation(int x, int y) = 0;
  virtual void PlaySound(const char* audioEvent) = 0;

  // After every change: the save keeps a copy, the full-inventory notice follows.
  virtual void OnInventoryChanged(const InventoryList& inventory) = 0;
  // An item reached the inventory (the item achievements are checked).
  virtual void OnItemReceived(ItemID item) = 0;
  // An item took effect: HeartHalf, Heart and Ice when used, Fire and Thunder on their cell.
  virtual void OnItemUsed(ItemID item) = 0;

  // The level's quest forbids items; using one fails it.
  virtual bool DoLooseOnItemUse() const = 0;
  virtual void LooseQuest() = 0;
};
