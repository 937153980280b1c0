#pragma once
// A fixed-capacity ring: pushing onto a full ring overwrites its oldest element. It never grows
// and checks nothing: callers keep within Size and never read an empty ring.
#include <vector>

namespace Zarn {

template <class T>
class RingBuffer {
 public:
  // `capacity` must be at least 1.
  explicit RingBuffer(int capacity) : content(static_cast<size_t>(capacity)), capacity(capacity) {}

  int Capacity() const { return capacity; }
  int Size() const { return size; }
  bool IsEmpty() const { return size <= 0; }
  const T& First() const { return content[static_cast<size_t>(iFirst)]; }  // oldest
  const T& Last() const { return content[static_cast<size_t>(iLast)]; }    // newest

  void Push(const T& item) {
    if (size == capacity) {
      iFirst = Next(iFirst);
    } else {
      ++size;
    }
    iLast = Next(iLast);
    content[static_cast<size_t>(iLast)] = item;
  }
  // Removes and returns the oldest element.
  T Pop() {
    T item = content[static_cast<size_t>(iFirst)];
    --size;
    iFirst = Next(iFirst);
    return item;
  }
  // Removes and returns the newest element.
  T PopFront() {
    T item = content[static_cast<size_t>(iLast)];
    --size;
    iLast = iLast == 0 ? capacity - 1 : iLast - 1;
    return item;
  }
  // 0 is the oldest element, Size() - 1 the newest.
  const T& operator[](int virtualIndex) const {
    return content[static_cast<size_t>((virtualIndex + iFirst) % capacity)];
  }

  void Clear() {
    size = 0;
    iFirst = 0;
    iLast = -1;
    for (T& slot : content) slot = T();
  }

 private:
  int Next(int index) const { return (index + 1) % capacity; }

  std::vector<T> content;
  int capacity;
  int size = 0;
  int iFirst = 0;
  int iLast = -1;  // nothing pushed since construction or Clear
};

}  // namespace Zarn
