#pragma once
// Shared sprites by resource path: "Sprites/heart" is the pixel art assets/Sprites/heart.json,
// or else the picture assets/Sprites/heart.png. Each resource is read once.
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteLibrary {
 public:
  // The shared sprite, or nullptr with an error line naming the resource when it is missing or
  // malformed (asking again retries the read).
  static SpritePtr Get(std::string_view resourcePath);
  // Forgets every cached sprite (sprites still in use stay valid).
  static void Clear();
};

}  // namespace engine
