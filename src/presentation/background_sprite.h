#pragma once
// A background picture on the sprite renderer of its object, scaled uniformly so that it covers
// the main camera's whole view plus a small margin, overflowing on one axis when its proportions
// differ from the view's.
#include "engine/component.h"
#include "engine/render/sprite.h"

class BackgroundSprite : public engine::Component {
 public:
  // In texture pixels, added on each axis so the picture's edges never show.
  float safetyMargin = 2;

  // Without a main camera the sprite is set unscaled (with a warning).
  void SetSprite(const engine::SpritePtr& sprite);
  // The uniform scale that makes a sprite cover a view of half-height `orthographicSize`.
  static float CoverScale(const engine::Sprite& sprite, float orthographicSize, float aspect, float safetyMargin);
};
