#pragma once
// A picture to draw: a rectangle of a CPU image with its scale (pixels per world unit), pivot,
// nine-slice border and filtering. Sprites are shared and never change after creation; their
// pixels reach the GPU lazily, the first time a renderer draws them.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/image.h"
#include "engine/math.h"

namespace engine {

enum class FilterMode { Point = 0, Linear = 1 };

// Nine-slice border in pixels of the sprite's rectangle.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteSettings {
  static constexpr float kDefaultPixelsPerUnit = 108.0f;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  FilterMode filter = FilterMode::Linear;
};

class Sprite {
 public:
  // `rect` is in pixels of the image, origin at its bottom-left corner; it is clipped to the image.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Image> image, Rect rect,
                                              const SpriteSettings& settings = {}, std::string name = {});
  // The whole image.
  static std::shared_ptr<const Sprite> Create(Image image, const SpriteSettings& settings = {}, std::string name = {});
  // A PNG resource ("Sprites/frame" → assets/Sprites/frame.png); nullptr and an error line when
  // it cannot be read.
  static std::shared_ptr<const Sprite> FromPng(std::string_view resourcePath, const SpriteSettings& settings = {});
  // A text pixel-art resource ("Sprites/heart" → assets/Sprites/heart.json).
  static std::shared_ptr<const Sprite> FromPixelArt(std::string_view resourcePath);
  // Builds a sprite from a pixel-art record; `file` names the record in error lines.
  static std::shared_ptr<const Sprite> ParsePixelArt(const nlohmann::ordered_json& record, std::string_view file,
                                                     std::string name = {});

  const std::string& name() const { return _name; }
  const Image& image() const { return *_image; }
  Rect rect() const { return _rect; }
  float pixelsPerUnit() const { return _settings.pixelsPerUnit; }
  Vec2 pivot() const { return _settings.pivot; }
  SpriteBorder border() const { return _settings.border; }
  FilterMode filter() const { return _settings.filter; }
  // Size in world units at scale 1.
  Vec2 size() const { return {_rect.width / _settings.pixelsPerUnit, _rect.height / _settings.pixelsPerUnit}; }
  // Local rectangle in world units around the pivot.
  Rect bounds() const;
  // Unique for the life of the process: the texture atlas keys its entries with it.
  uint64_t id() const { return _id; }

  struct Key {};  // creation goes through the factories above
  Sprite(Key, std::shared_ptr<const Image> image, Rect rect, const SpriteSettings& settings, std::string name);

 private:
  std::shared_ptr<const Image> _image;
  Rect _rect;
  SpriteSettings _settings;
  std::string _name;
  uint64_t _id;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
