#pragma once
// A decoded picture in memory (RGBA, 8 bits per channel). Decoding and encoding use PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = Color::Clear());

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width <= 0 || _height <= 0; }

  // y counts rows from the bottom of the picture (row 0 is the bottom row).
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Raw bytes, top row first, 4 bytes per pixel (R, G, B, A).
  const std::vector<uint8_t>& rgba() const { return _rgba; }
  std::vector<uint8_t>& rgba() { return _rgba; }

  static std::optional<Image> LoadPng(const std::string& path);
  bool SavePng(const std::string& path) const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _rgba;
};

}  // namespace engine
