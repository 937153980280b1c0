/*
 * Turns a small picture into sprites in which each pixel becomes a square cell block. Get looks in
 * a cache and falls back to Build, which loads the picture and passes it to FromImage. There one
 * render routine paints the still and every animation frame, differing only in where the glint
 * stands.
 */
#include "map/waypoint_thumbnail.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace {

// Ink and parchment from the master palette (outline and gold4), the glint in gold3 and white.
constexpr engine::Color INK{0x1a / 255.0f, 0x14 / 255.0f, 0x23 / 255.0f, 1};
constexpr engine::Color PAPER{0xfb / 255.0f, 0xe8 / 255.0f, 0xa0 / 255.0f, 1};
constexpr engine::Color GLINT{0xf2 / 255.0f, 0xc1 / 255.0f, 0x4e / 255.0f, 1};
constexpr engine::Color GLINT_CORE{1, 1, 1, 1};

bool Filled(const engine::Image& picture, int x, int y) { return picture.GetPixel(x, y).r < 0.5f; }

// One cell block; `glint` 0 (none) to 2 (the core of the sweep).
void PaintCell(engine::Image& image, int x, int y, int cell, bool filled, int glint) {
  engine::Color color = PAPER;
  // Only filled cells take the glint, so the sweep never shows on the parchment between them.
  if (filled) color = glint == 2 ? GLINT_CORE : glint == 1 ? GLINT : INK;
  for (int i = 0; i < cell; ++i) {
    for (int j = 0; j < cell; ++j) image.SetPixel(x * cell + i, y * cell + j, color);
  }
}

engine::SpritePtr ToSprite(engine::Image image) {
  engine::SpriteSettings settings;
  // Point filtering keeps the cell edges hard when the sprite is scaled.
  settings.filter = engine::FilterMode::Point;
  return engine::Sprite::Create(std::move(image), settings);
}

}  // namespace

int WaypointThumbnail::CellPixels(engine::Vec2Int gridSize) { return gridSize.x <= 5 ? 8 : 4; }

std::shared_ptr<const WaypointThumbnail> WaypointThumbnail::FromImage(const engine::Image& picture) {
  if (picture.empty()) return nullptr;
  auto thumbnail = std::make_shared<WaypointThumbnail>();
  thumbnail->gridSize = {picture.width(), picture.height()};
  const int cell = CellPixels(thumbnail->gridSize);
  const int w = picture.width(), h = picture.height();
  auto render = [&](int frame) {
    engine::Image image(w * cell, h * cell, PAPER);
    // The glint runs along the diagonal x + (h - 1 - y) = d, from the top-left corner down.
    const int diagonals = w + h - 1;
    // The still's front of -10 is out of reach, since d is never below 0. The frames start at -2
    // and end just past the last diagonal, so the glint enters and leaves gradually. For 5x5 there
    // are 9 diagonals: frame 0 gives -2 (no glint), frame 1 gives 1 * 13 / 12 - 2 = -1 (the corner
    // lights up), frame 11 gives 9 (only the last corner still glows).
    const int front = frame < 0 ? -10 : frame * (diagonals + 4) / FRAME_COUNT - 2;
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        const int d = x + (h - 1 - y);
        // The core is one diagonal wide with a softer one on either side. On large grids the front
        // moves several diagonals per frame: 20x20 goes from -2 to 1 to 5.
        const int glint = d == front ? 2 : std::abs(d - front) == 1 ? 1 : 0;
        PaintCell(image, x, y, cell, Filled(picture, x, y), glint);
      }
    }
    return ToSprite(std::move(image));
  };
  thumbnail->still = render(-1);
  for (int f = 0; f < FRAME_COUNT; ++f) thumbnail->frames.push_back(render(f));
  return thumbnail;
}

std::shared_ptr<const WaypointThumbnail> WaypointThumbnail::Build(std::string_view resourcePath) {
  std::optional<engine::Image> picture = engine::Resources::LoadImage(resourcePath);
  if (!picture || picture->empty()) {
    engine::Log::Error("Thumbnail \"{0}\" could not be read.", resourcePath);
    return nullptr;
  }
  return FromImage(*picture);
}

std::shared_ptr<const WaypointThumbnail> WaypointThumbnail::Get(std::string_view resourcePath) {
  // The transparent comparator lets find take the string_view without building a string first.
  static std::map<std::string, std::shared_ptr<const WaypointThumbnail>, std::less<>> cache;
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  auto built = Build(resourcePath);
  // Failures are not cached, so a later call tries to load the resource again and logs again if it
  // still fails.
  if (built) cache.emplace(std::string(resourcePath), built);
  return built;
}
