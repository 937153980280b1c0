#pragma once
// Map art at its drawn size. The map shows pixel art four screen pixels to the art pixel (at
// the 1080-pixel reference); these sprites are enlarged once when first asked for, so the
// renderer copies them pixel for pixel instead of stretching them every frame (on the software
// renderer a stretched picture at the screen's edge falls back to slow triangles).
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/render/sprite.h"

class MapSprites {
 public:
  static constexpr int ART_SCALE = 4;

  // The enlarged sprite of a pixel-art resource ("Sprites/Map/oak"); nullptr (with the library's
  // error line) when it is missing. Cached.
  static engine::SpritePtr Get(std::string_view resourcePath);
  // "<folder>/<name>_0" … "<folder>/<name>_<count - 1>".
  static std::vector<engine::SpritePtr> Frames(std::string_view folder, std::string_view name, int count);
  // Every pixel of `source`'s rectangle becomes `scale` × `scale` pixels at the same pixels per
  // unit (so `scale` times as large); pivot and border kept.
  static engine::SpritePtr Enlarge(const engine::Sprite& source, int scale);
  // A nine-sliced sprite drawn once at `size` screen pixels (its borders enlarged by
  // `borderScale`, the middle stretched to fill): a panel then costs one plain copy a frame instead
  // of nine stretched pieces. Cached by sprite and size.
  static engine::SpritePtr NineSliced(std::string_view resourcePath, engine::Vec2Int size, int borderScale);
  // The art picture of a resource (one pixel per art pixel), for composing tiles.
  static const engine::Image* Picture(std::string_view resourcePath);
  static void Clear();
};
