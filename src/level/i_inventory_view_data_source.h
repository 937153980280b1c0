#pragma once
// What the inventory pop-up shows, asked of the level each time it opens and as the selection
// moves.
#include <string>

#include "engine/render/sprite.h"

class IInventoryViewDataSource {
 public:
  virtual ~IInventoryViewDataSource() = default;
  virtual int GetItemCount() = 0;
  // The item's icon at `index`; null when the place is empty.
  virtual engine::SpritePtr GetItemSprite(int index) = 0;
  // Translated.
  virtual void GetItemTexts(int index, std::string& name, std::string& description) = 0;
  virtual bool CanItemBeUsed(int index) = 0;
  // Why the item cannot be used now, translated (the level forbids it, the hearts are full, ...).
  virtual std::string GetRefusalText(int index) = 0;
};
