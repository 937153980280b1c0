/*
 * Builds map sprites by copying texels into new images, and keeps the results so that each is
 * built once. Source pictures come from the sprite library; enlarged and nine-sliced sprites share
 * one cache, told apart by key, while unscaled pictures have their own. Sprite rectangles count
 * rows from the bottom and image bytes from the top, so the copying loops flip the row index.
 * Failed lookups are not stored, so they are tried again on the next call.
 */
#include "map/map_sprites.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite_library.h"

namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialised. The transparent comparison lets a string_view be looked up without building a
// string.
std::map<std::string, engine::SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, engine::SpritePtr, std::less<>> cache;
  return cache;
}

std::map<std::string, std::shared_ptr<engine::Image>, std::less<>>& Pictures() {
  static std::map<std::string, std::shared_ptr<engine::Image>, std::less<>> pictures;
  return pictures;
}

}  // namespace

// Only the sprite's own rectangle is copied, so a sprite that is part of a larger sheet comes out
// cropped to itself. `scale` must be at least 1.
engine::SpritePtr MapSprites::Enlarge(const engine::Sprite& source, int scale) {
  const engine::Rect r = source.rect();
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  engine::Image image(w * scale, h * scale);
  const engine::Image& from = source.image();
  // Straight byte copies: colours must come through exactly (GetPixel/SetPixel round-trip floats).
  const auto& src = from.rgba();
  auto& dst = image.rgba();
  for (int y = 0; y < h; ++y) {
    // Row y counts up from the rectangle's bottom, while the bytes start at the top: in a picture
    // 32 high with y0 = 0, y = 0 reads row 31.
    const int srcRow = from.height() - 1 - (y0 + y);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &src[(static_cast<size_t>(srcRow) * from.width() + x0 + x) * 4];
      for (int dy = 0; dy < scale; ++dy) {
        const int dstRow = image.height() - 1 - (y * scale + dy);
        for (int dx = 0; dx < scale; ++dx) {
          const size_t column = static_cast<size_t>(x) * static_cast<size_t>(scale) + static_cast<size_t>(dx);
          uint8_t* q = &dst[(static_cast<size_t>(dstRow) * static_cast<size_t>(image.width()) + column) * 4];
          q[0] = p[0];
          q[1] = p[1];
          q[2] = p[2];
          q[3] = p[3];
        }
      }
    }
  }
  engine::SpriteSettings settings;
  // The same pixels per unit: the enlarged picture covers `scale` times the ground.
  settings.pixelsPerUnit = source.pixelsPerUnit();
  settings.pivot = source.pivot();
  // Borders are measured in pixels, so they grow with the picture; otherwise slicing would cut
  // through the enlarged edges.
  const engine::SpriteBorder b = source.border();
  settings.border = {b.left * static_cast<float>(scale), b.bottom * static_cast<float>(scale),
                     b.right * static_cast<float>(scale), b.top * static_cast<float>(scale)};
  settings.filter = engine::FilterMode::Point;
  return engine::Sprite::Create(std::move(image), settings, source.name());
}

engine::SpritePtr MapSprites::Get(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  engine::SpritePtr source = engine::SpriteLibrary::Get(resourcePath);
  if (!source) return nullptr;
  engine::SpritePtr enlarged = Enlarge(*source, ART_SCALE);
  cache.emplace(std::string(resourcePath), enlarged);
  return enlarged;
}

// A missing frame stays in the list as nullptr, so index i still means frame i. A count of zero or
// less gives an empty list.
std::vector<engine::SpritePtr> MapSprites::Frames(std::string_view folder, std::string_view name, int count) {
  std::vector<engine::SpritePtr> frames;
  frames.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    frames.push_back(Get(std::string(folder) + "/" + std::string(name) + "_" + std::to_string(i)));
  }
  return frames;
}

engine::SpritePtr MapSprites::NineSliced(std::string_view resourcePath, engine::Vec2Int size, int borderScale) {
  // Size and border scale are part of the key, as in "panel@64x64/4", so each size is its own
  // entry and none collides with the plain path used by Get.
  const std::string key = std::string(resourcePath) + "@" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                          "/" + std::to_string(borderScale);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  engine::SpritePtr source = engine::SpriteLibrary::Get(resourcePath);
  if (!source || size.x <= 0 || size.y <= 0) return nullptr;
  const engine::Rect r = source->rect();
  const engine::SpriteBorder b = source->border();
  const int sw = static_cast<int>(r.width), sh = static_cast<int>(r.height);
  const int bl = static_cast<int>(b.left), br = static_cast<int>(b.right);
  const int bb = static_cast<int>(b.bottom), bt = static_cast<int>(b.top);
  // Maps a destination pixel to its source texel on one axis: borders enlarged, the middle
  // stretched over what is left.
  auto texel = [borderScale](int d, int dstSize, int srcSize, int before, int after) {
    // Example with dstSize 64, srcSize 16, borders of 4 and borderScale 4: lo is 16 and hi is 48.
    // Pixel 20 falls in the middle and reads 4 + 4 * 8 / 32 = texel 5; pixel 50 is in the far
    // border and reads 12 + 2 / 4 = texel 12.
    const int lo = before * borderScale, hi = dstSize - after * borderScale;
    if (d < lo) return d / borderScale;
    if (d >= hi) return srcSize - after + (d - hi) / borderScale;
    const int middle = srcSize - before - after, span = std::max(1, hi - lo);
    return before + std::min(middle - 1, (d - lo) * middle / span);
  };
  engine::Image image(size.x, size.y);
  const engine::Image& from = source->image();
  const auto& src = from.rgba();
  auto& dst = image.rgba();
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  for (int y = 0; y < size.y; ++y) {  // rows from the top
    // The borders are given from the bottom, so y is flipped before the lookup and the answer
    // flipped back to a row from the top. With size.y 64, sh 16 and borders as above, y = 0 looks
    // up 63, gets 15, and ty becomes 0.
    const int ty = sh - 1 - texel(size.y - 1 - y, size.y, sh, bb, bt);
    const int srcRow = from.height() - 1 - (y0 + (sh - 1 - ty));
    for (int x = 0; x < size.x; ++x) {
      const int tx = texel(x, size.x, sw, bl, br);
      const uint8_t* p = &src[(static_cast<size_t>(srcRow) * from.width() + x0 + tx) * 4];
      uint8_t* q = &dst[(static_cast<size_t>(y) * size.x + x) * 4];
      for (int c = 0; c < 4; ++c) q[c] = p[c];
    }
  }
  // The source's border is not passed on, because it is already drawn into the pixels at its final
  // size.
  engine::SpriteSettings settings;
  settings.filter = engine::FilterMode::Point;
  engine::SpritePtr built = engine::Sprite::Create(std::move(image), settings, key);
  cache.emplace(key, built);
  return built;
}

const engine::Image* MapSprites::Picture(std::string_view resourcePath) {
  auto& pictures = Pictures();
  if (auto it = pictures.find(resourcePath); it != pictures.end()) return it->second.get();
  engine::SpritePtr source = engine::SpriteLibrary::Get(resourcePath);
  if (!source) return nullptr;
  // Enlarging by 1 just crops the sprite's rectangle out of its sheet. The image is copied because
  // the temporary sprite ends with this statement.
  auto image = std::make_shared<engine::Image>(Enlarge(*source, 1)->image());
  // The map keeps ownership; the returned pointer stays valid until Clear.
  const engine::Image* out = image.get();
  pictures.emplace(std::string(resourcePath), std::move(image));
  return out;
}

// Pointers obtained from Picture dangle after this call, so callers must ask for them again.
void MapSprites::Clear() {
  Cache().clear();
  Pictures().clear();
}
