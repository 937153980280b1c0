/*
 * Finds sprites by path in a process-wide map and loads them on a miss, trying a .json record
 * before a .png.
 */
#include "engine/render/sprite_library.h"

#include <map>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

namespace {
// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, SpritePtr, std::less<>> cache;
  return cache;
}
}  // namespace

SpritePtr SpriteLibrary::Get(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;

  SpritePtr sprite;
  std::optional<std::string> record = Resources::Resolve(resourcePath, {".json"});
  if (record && record->ends_with(".json")) {
    // A record that exists but is malformed gives nullptr; the PNG is not tried instead.
    sprite = Sprite::FromPixelArt(resourcePath);
  } else if (Resources::Resolve(resourcePath, {".png"}).has_value()) {
    sprite = Sprite::FromPng(resourcePath);
  } else {
    Log::Error("Sprite \"{0}\" not found.", resourcePath);
    return nullptr;
  }
  if (sprite) cache.emplace(std::string(resourcePath), sprite);
  return sprite;
}

void SpriteLibrary::Clear() { Cache().clear(); }

}  // namespace engine
