#pragma once
// The pathfinder's table from positions to search records: open addressing with linear probing
// and a generation stamp per slot, so clearing is O(1) and a table that has grown to the size of
// the searches it serves never allocates again.
#include <cstdint>
#include <vector>

#include "map/pathfind_position.h"

namespace Pathfind {

template <class TValue>
class NodeTable {
 public:
  void Clear() {
    _count = 0;
    if (++_generation == 0) {  // the stamps wrapped: forget every slot for real
      for (Slot& slot : _slots) slot.generation = 0;
      _generation = 1;
    }
  }

  int Count() const { return _count; }

  // nullptr when absent.
  TValue* Find(Position key) {
    if (_slots.empty()) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
      Slot& slot = _slots[i];
      if (slot.generation != _generation) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }

  // The record of `key`, added (value-initialised) when absent.
  TValue& operator[](Position key) {
    if (TValue* found = Find(key)) return *found;
    if (2 * (_count + 1) > static_cast<int>(_slots.size())) Grow();
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
      Slot& slot = _slots[i];
      if (slot.generation == _generation) continue;
      slot.generation = _generation;
      slot.key = key;
      slot.value = TValue{};
      ++_count;
      return slot.value;
    }
  }

 private:
  struct Slot {
    Position key;
    TValue value{};
    uint32_t generation = 0;
  };

  size_t Mask() const { return _slots.size() - 1; }
  size_t Home(Position key) const { return PositionHash()(key) & Mask(); }

  void Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    const uint32_t oldGeneration = _generation;
    _slots.resize(old.empty() ? 64 : old.size() * 2);
    _generation = 1;
    _count = 0;
    for (const Slot& slot : old) {
      if (slot.generation == oldGeneration) (*this)[slot.key] = slot.value;
    }
  }

  std::vector<Slot> _slots;
  uint32_t _generation = 1;
  int _count = 0;
};

}  // namespace Pathfind
