/*
 * Gives each icon the sprite of the same index; icons without one are cleared and disabled.
 */
#include "level/inventory_hud_view.h"

void InventoryHudView::SetItems(const std::vector<engine::SpritePtr>& sprites) {
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::UIImage* icon = icons[i].get();
    if (icon == nullptr) continue;
    const bool has = i < sprites.size() && sprites[i] != nullptr;
    icon->SetSprite(has ? sprites[i] : nullptr);
    icon->SetEnabled(has);
  }
}
