#pragma once
// The items the player carries, in the order they were added, up to a capacity.
#include <vector>

#include "foundation/item_id.h"

class InventoryList {
 public:
  explicit InventoryList(int capacity);
  // Same capacity and items.
  InventoryList(const InventoryList& other);
  InventoryList& operator=(const InventoryList& other) = default;

  int Capacity() const { return _capacity; }
  void SetCapacity(int capacity) { _capacity = capacity; }
  int ItemCount() const { return static_cast<int>(_items.size()); }
  // Also true when a list read from an older file holds more items than its capacity.
  bool IsFull() const { return ItemCount() >= _capacity; }

  // False and no change when full.
  bool Add(ItemID item);
  // An index outside the list logs a warning and changes nothing.
  void RemoveAt(int index);
  // None for an index outside the list.
  ItemID GetAt(int index) const;
  void RemoveAll() { _items.clear(); }

  const std::vector<ItemID>& Items() const { return _items; }

  bool operator==(const InventoryList& other) const = default;

 private:
  std::vector<ItemID> _items;
  int _capacity;
};
