#include "map/map_sprites.h"

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite_library.h"

namespace {

std::map<std::string, engine::SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, engine::SpritePtr, std::less<>> cache;
  return cache;
}

std::map<std::string, std::shared_ptr<engine::Image>, std::less<>>& Pictures() {
  static std::map<std::string, std::shared_ptr<engine::Image>, std::less<>> pictures;
  return pictures;
}

}  // namespace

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
    const int srcRow = from.height() - 1 - (y0 + y);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &src[(static_cast<size_t>(srcRow) * from.width() + x0 + x) * 4];
      for (int dy = 0; dy < scale; ++dy) {
        const int dstRow = image.height() - 1 - (y * scale + dy);
        for (int dx = 0; dx < scale; ++dx) {
          uint8_t* q = &dst[(static_cast<size_t>(dstRow) * image.width() + x * scale + dx) * 4];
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

std::vector<engine::SpritePtr> MapSprites::Frames(std::string_view folder, std::string_view name, int count) {
  std::vector<engine::SpritePtr> frames;
  for (int i = 0; i < count; ++i) {
    frames.push_back(Get(std::string(folder) + "/" + std::string(name) + "_" + std::to_string(i)));
  }
  return frames;
}

const engine::Image* MapSprites::Picture(std::string_view resourcePath) {
  auto& pictures = Pictures();
  if (auto it = pictures.find(resourcePath); it != pictures.end()) return it->second.get();
  engine::SpritePtr source = engine::SpriteLibrary::Get(resourcePath);
  if (!source) return nullptr;
  auto image = std::make_shared<engine::Image>(Enlarge(*source, 1)->image());
  const engine::Image* out = image.get();
  pictures.emplace(std::string(resourcePath), std::move(image));
  return out;
}

void MapSprites::Clear() {
  Cache().clear();
  Pictures().clear();
}
