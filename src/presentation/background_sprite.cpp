/*
 * Hands a picture to the object's renderer, then scales the object so that the picture covers the
 * main camera's view. The scale is worked out only inside SetSprite, so a later change of the
 * camera's size or aspect needs another call.
 */
#include "presentation/background_sprite.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

float BackgroundSprite::CoverScale(const engine::Sprite& sprite, float orthographicSize, float aspect,
                                   float safetyMargin) {
  const float ppu = sprite.pixelsPerUnit();
  const engine::Rect texture = sprite.rect();
  // An empty picture cannot cover anything; leave it at its own size.
  if (ppu <= 0 || texture.width <= 0 || texture.height <= 0) return 1;
  const float margin = safetyMargin / ppu;
  // With half-height 5, aspect 2, no margin and a 1000 by 1000 texture at 100 pixels per unit,
  // this gives 20 / 10 = 2 and the height gives 10 / 10 = 1; only the larger, 2, covers both axes.
  const float byWidth = (2 * orthographicSize * aspect + margin) / (texture.width / ppu);
  const float byHeight = (2 * orthographicSize + margin) / (texture.height / ppu);
  return std::max(byWidth, byHeight);
}

void BackgroundSprite::SetSprite(const engine::SpritePtr& sprite) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) {
    engine::Log::Error("The background \"{0}\" has no sprite renderer.", gameObject().name());
    return;
  }
  renderer->SetSprite(sprite);
  // The renderer has already been given the null sprite; the scale keeps its last value.
  if (sprite == nullptr) return;
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    engine::Log::Warning("The background \"{0}\" found no camera to cover.", gameObject().name());
    return;
  }
  const float s = CoverScale(*sprite, camera->orthographicSize(), camera->aspect(), safetyMargin);
  renderer->transform().SetLocalScale({s, s, s});
}
