/*
 * Shows the sprite in its own colours under a white tint, or a flat dark colour when there is no
 * sprite.
 */
#include "level/background_view.h"

#include "engine/render/sprite_library.h"

void BackgroundView::SetBackground(std::string_view spritePath) {
  engine::UIImage* target = image.get();
  if (target == nullptr) return;
  engine::SpritePtr sprite = spritePath.empty() ? nullptr : engine::SpriteLibrary::Get(spritePath);
  target->SetSprite(sprite);
  target->SetColor(sprite ? engine::Color::White() : engine::Color{0.2f, 0.17f, 0.24f, 1});
}
