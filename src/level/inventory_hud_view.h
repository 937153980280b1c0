#pragma once
// The inventory on the level's HUD: the items carried, small, on a button that opens the
// pop-up (it sends MenuButtonEvent INVENTORY). Looted items fly to it.
#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "presentation/view.h"

class InventoryHudView : public View {
 public:
  std::vector<engine::Handle<engine::UIImage>> icons;  // one per place
  engine::Handle<engine::GameObject> lootTarget;

  // Place i shows sprites[i]; places beyond them are empty.
  void SetItems(const std::vector<engine::SpritePtr>& sprites);
};
