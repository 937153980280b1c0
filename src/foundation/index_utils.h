#pragma once
// Index stepping with clamping or wrap-around. `valueMax` is the last valid index (count - 1).
#include <cstddef>

namespace Zarn {

class IndexUtils {
 public:
  static int IncrementLoop(int value, int valueMax) { return value + 1 > valueMax ? 0 : value + 1; }
  static int DecrementLoop(int value, int valueMax) { return value - 1 < 0 ? valueMax : value - 1; }
  static int IncrementClamp(int value, int valueMax) { return value + 1 < valueMax ? value + 1 : valueMax; }
  static int DecrementClamp(int value, int /*valueMax*/) { return value - 1 > 0 ? value - 1 : 0; }
  static bool IsInside(int value, int min, int max) { return min <= value && value <= max; }

  // Any list or array with size().
  template <class List>
  static bool IsInRange(int index, const List& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
  }
  template <class T, size_t N>
  static bool IsInRange(int index, const T (&)[N]) {
    return index >= 0 && static_cast<size_t>(index) < N;
  }
  // A two-dimensional array with width() and height().
  template <class Array2D>
  static bool IsInRange(int ix, int iy, const Array2D& array) {
    return ix >= 0 && ix < array.width() && iy >= 0 && iy < array.height();
  }

  // Widens [currentMin, currentMax] to hold newValue; never shrinks it.
  static void GrowRange(int newValue, int currentMin, int currentMax, int& newMin, int& newMax) {
    newMin = newValue < currentMin ? newValue : currentMin;
    newMax = newValue > currentMax ? newValue : currentMax;
  }
};

}  // namespace Zarn
