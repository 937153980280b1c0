#pragma once
// A list of callbacks raised together (button clicks, value changes). Connect returns an id
// for Disconnect. Callbacks connected while raising wait for the next Invoke.
#include <deque>
#include <functional>
#include <utility>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  int Connect(Callback callback) {
    int id = ++_nextId;
    _slots.push_back({id, std::move(callback)});
    return id;
  }
  void Disconnect(int id) {
    for (auto& slot : _slots) {
      if (slot.id == id) slot.id = 0;
    }
    if (_raising == 0) Compact();
  }
  void DisconnectAll() {
    for (auto& slot : _slots) slot.id = 0;
    if (_raising == 0) Compact();
  }
  void Invoke(Args... args) {
    ++_raising;
    size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
      if (_slots[i].id != 0) _slots[i].callback(args...);
    }
    if (--_raising == 0) Compact();
  }
  bool empty() const {
    for (const auto& slot : _slots) {
      if (slot.id != 0) return false;
    }
    return true;
  }

 private:
  struct Slot {
    int id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(_slots, [](const Slot& s) { return s.id == 0; });
  }
  // A deque: a callback that connects others while it runs must not be moved out from under
  // itself, as a growing vector would do.
  std::deque<Slot> _slots;
  int _nextId = 0;
  int _raising = 0;
};

}  // namespace engine
