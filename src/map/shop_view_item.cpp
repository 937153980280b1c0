/*
 * Paints a shop slot from a sprite, a free flag and a count; a null sprite switches off both icon
 * and badge and brings in the inactive background.
 */
#include "map/shop_view_item.h"

#include <cstdio>

#include "engine/game_object.h"

void ShopViewItem::SetItem(const engine::SpritePtr& sprite, bool isFree, int count) {
  const bool has = sprite != nullptr;
  if (engine::UIImage* image = imageItem.get()) {
    image->SetEnabled(has);
    if (has) image->SetSprite(sprite);
  }
  if (engine::UIImage* badge = imageFree.get()) badge->SetEnabled(isFree && has);
  if (engine::UIImage* background = imageBackground.get()) {
    background->SetSprite(has ? spriteActiveBackground : spriteInactiveBackground);
  }
  SetCount(count);
}

void ShopViewItem::SetCount(int count) {
  engine::UIText* text = textCount.get();
  if (text == nullptr) return;
  text->SetEnabled(count > 1);
  if (count > 1) {
    // The longest result, "x2147483647" for a 32-bit int, takes 12 bytes with its terminator and
    // fits the 16.
    std::snprintf(_countText, sizeof(_countText), "x%d", count);
    text->SetText(_countText);
  }
}

void ShopViewItem::SetInteractable(bool interactable) {
  if (ShopSlotButton* b = button.get()) b->SetInteractable(interactable);
}
