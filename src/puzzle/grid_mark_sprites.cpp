/*
 * Draws the two marks in software, pixel by pixel, and keeps the finished sprites in one map per
 * shape. A request clamps its size, builds a key and returns the cached sprite on a hit; otherwise
 * it measures the signed distance from each pixel centre to the shape, turns that into alpha and
 * stores the result. Clear empties both maps, so the next request draws again.
 */
#include "puzzle/grid_mark_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

using Key = std::pair<int, int>;  // size, thickness in quarter pixels

std::map<Key, engine::SpritePtr>& CrossCache() {
  static std::map<Key, engine::SpritePtr> cache;
  return cache;
}
std::map<Key, engine::SpritePtr>& FrameCache() {
  static std::map<Key, engine::SpritePtr> cache;
  return cache;
}

// Coverage of a pixel by a shape given as a signed distance (negative inside), with a one-pixel
// soft edge.
float Coverage(float distance) { return engine::Clamp01(0.5f - distance); }

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // t is the projection onto the segment, clamped so that points beyond an end measure to that
  // end. The two ends must differ, or this divides by zero.
  const float t = engine::Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  const float cx = ax + t * dx - px, cy = ay + t * dy - py;
  return std::sqrt(cx * cx + cy * cy);
}

engine::SpritePtr Make(engine::Image image, const char* name) {
  engine::SpriteSettings settings;
  settings.filter = engine::FilterMode::Point;
  return engine::Sprite::Create(std::move(image), settings, name);
}

}  // namespace

engine::SpritePtr GridMarkSprites::Cross(int size, float thickness) {
  size = std::max(size, 2);
  // Thicknesses that round to the same quarter pixel share a sprite: 1.0 and 1.1 both give 4, and
  // whichever is asked for first is the one drawn.
  const Key key{size, static_cast<int>(std::lround(thickness * 4))};
  auto& cache = CrossCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  engine::Image image(size, size);
  const float s = static_cast<float>(size);
  const float margin = s * 0.24f;
  const float half = std::max(thickness, 1.0f) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float d1 = SegmentDistance(px, py, margin, margin, s - margin, s - margin);
      const float d2 = SegmentDistance(px, py, margin, s - margin, s - margin, margin);
      // The nearer stroke decides, so the crossing is not counted twice. A pixel centre exactly
      // half a stroke from the line gets alpha 0.5.
      const float a = Coverage(std::min(d1, d2) - half);
      if (a > 0) image.SetPixel(x, y, {1, 1, 1, a});
    }
  }
  return cache[key] = Make(std::move(image), "grid cross");
}

engine::SpritePtr GridMarkSprites::Frame(int size, float thickness) {
  size = std::max(size, 4);
  const Key key{size, static_cast<int>(std::lround(thickness * 4))};
  auto& cache = FrameCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  engine::Image image(size, size);
  const float s = static_cast<float>(size);
  const float radius = std::max(thickness * 1.5f, 2.0f);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance to a rounded square of side s, then the rim is the band inside its edge.
      const float px = std::abs(static_cast<float>(x) + 0.5f - s / 2),
                  py = std::abs(static_cast<float>(y) + 0.5f - s / 2);
      // Offsets from the centre of the corner's arc: where both are positive, the distance is to
      // the arc instead of a straight side.
      const float qx = px - (s / 2 - radius), qy = py - (s / 2 - radius);
      const float outside =
          std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f)) +
          std::min(std::max(qx, qy), 0.0f) - radius;
      // With thickness 2, a centre 1 pixel inside the edge gets 1 from both terms; 3 pixels
      // inside, the second term is 0 and the middle stays transparent.
      const float a = std::min(Coverage(outside), Coverage(-outside - thickness));
      if (a > 0) image.SetPixel(x, y, {1, 1, 1, a});
    }
  }
  return cache[key] = Make(std::move(image), "grid frame");
}

void GridMarkSprites::Clear() {
  CrossCache().clear();
  FrameCache().clear();
}
