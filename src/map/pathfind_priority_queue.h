#pragma once
// A binary min-heap of values by integer priority. Equal priorities never swap, so among equal
// items the heap's shape, not insertion order alone, decides which comes out first.
#include <utility>
#include <vector>

namespace Pathfind {

template <class T>
class PriorityQueue {
 public:
  struct PriorityQueueItem {
    T value;
    int priority;
  };

  int Count() const { return static_cast<int>(_data.size()); }
  // Keeps the storage, so a reused queue stops allocating once it has grown.
  void Clear() { _data.clear(); }

  void Push(T value, int priority) {
    _data.push_back({std::move(value), priority});
    size_t i = _data.size() - 1;
    while (i > 0) {
      const size_t parent = (i - 1) / 2;
      if (!(_data[i].priority < _data[parent].priority)) break;
      std::swap(_data[i], _data[parent]);
      i = parent;
    }
  }

  // The value of lowest priority. The queue must not be empty.
  T Pop() {
    T root = std::move(_data.front().value);
    _data.front() = std::move(_data.back());
    _data.pop_back();
    size_t i = 0;
    const size_t count = _data.size();
    for (;;) {
      const size_t left = 2 * i + 1;
      if (left >= count) break;
      const size_t right = left + 1;
      const size_t child = right < count && _data[right].priority < _data[left].priority ? right : left;
      if (!(_data[child].priority < _data[i].priority)) break;
      std::swap(_data[i], _data[child]);
      i = child;
    }
    return root;
  }

  const std::vector<PriorityQueueItem>& data() const { return _data; }

 private:
  std::vector<PriorityQueueItem> _data;
};

}  // namespace Pathfind
