#pragma once
// A fixed-size two-dimensional array addressed as (x, y), x first. Booleans are stored as bytes so
// reads stay plain loads.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(int width, int height) { Resize(width, height); }

  // Every element back to T{}; negative sizes count as 0.
  void Resize(int width, int height) {
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    _items.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Stored{});
  }
  void Fill(T value) { _items.assign(_items.size(), static_cast<Stored>(value)); }

  int width() const { return _width; }
  int height() const { return _height; }
  bool IsInside(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

  T operator()(int x, int y) const { return static_cast<T>(_items[Index(x, y)]); }
  void Set(int x, int y, T value) { _items[Index(x, y)] = static_cast<Stored>(value); }

 private:
  using Stored = std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>;
  size_t Index(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
  }

  int _width = 0;
  int _height = 0;
  std::vector<Stored> _items;
};
