#pragma once
// One slot of the shop: the item's icon, a "free" badge for quest rewards, the count of a
// reward offered several times, and its background (lit when it holds an item).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/shop_slot_button.h"

class ShopViewItem : public engine::Component {
 public:
  engine::Handle<engine::UIImage> imageItem, imageFree, imageBackground;
  engine::Handle<ShopSlotButton> button;
  engine::SpritePtr spriteActiveBackground, spriteInactiveBackground;
  engine::Handle<engine::UIText> textCount;

  // Without a sprite the slot is empty.
  void SetItem(const engine::SpritePtr& sprite, bool isFree, int count);
  // Shown as "x3" from 2 up.
  void SetCount(int count);
  void SetInteractable(bool interactable);

 private:
  char _countText[16] = {};
};
