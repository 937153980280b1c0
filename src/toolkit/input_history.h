#pragma once
// The most recent inputs, oldest first, for recognising typed sequences (cheat codes and the
// like). The game keeps one of 16 entries.
// The game itself pushes nothing yet: a feature that listens for a sequence would push from the
// input manager's update, where the game's inputs enter.
#include <initializer_list>
#include <span>

#include "toolkit/ring_buffer.h"

class InputHistory {
 public:
  struct Log {
    int inputID = 0;
    float time = 0;
  };

  explicit InputHistory(int capacity) : history(capacity) {}

  void Push(int value, float time) { history.Push({value, time}); }
  void Clear() { history.Clear(); }
  // True when the last ids.size() logged inputs, oldest first, are exactly `ids`.
  bool FinishWith(std::span<const int> ids) const;
  bool FinishWith(std::initializer_list<int> ids) const {
    return FinishWith(std::span<const int>(ids.begin(), ids.size()));
  }

  Zarn::RingBuffer<Log> history;
};
