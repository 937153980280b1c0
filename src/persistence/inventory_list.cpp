/*
 * Keeps items in insertion order with bounds-checked access by index. The capacity limits only
 * Add; lowering it or copying an overfull list drops nothing.
 */
#include "persistence/inventory_list.h"

#include "engine/log.h"

InventoryList::InventoryList(int capacity) : _capacity(capacity) {
  // Adding during a level then never allocates.
  if (capacity > 0 && capacity <= 64) _items.reserve(static_cast<size_t>(capacity));
}

// Delegating first reserves the full capacity, up to 64, so that a copy has the same spare room
// for Add as the original.
InventoryList::InventoryList(const InventoryList& other) : InventoryList(other._capacity) {
  _items.insert(_items.end(), other._items.begin(), other._items.end());
}

bool InventoryList::Add(ItemID item) {
  if (IsFull()) return false;
  _items.push_back(item);
  return true;
}

void InventoryList::RemoveAt(int index) {
  if (index < 0 || index >= ItemCount()) {
    engine::Log::Warning("InventoryList: no item at index {0} (count {1}).", index, ItemCount());
    return;
  }
  // Later items move down by one, so indices after the removed one held by a caller are out of
  // date.
  _items.erase(_items.begin() + index);
}

ItemID InventoryList::GetAt(int index) const {
  if (index < 0 || index >= ItemCount()) return ItemID::None;
  return _items[static_cast<size_t>(index)];
}
