#pragma once
// One clue band of the grid view (a row's on the left, a column's on top): its background,
// its numbers with their done and selected looks, and the pictogram of an item dropped on it.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/item_id.h"

struct GroupStatus {
  bool isDone = false;
  bool isSelected = false;
};

// The pictogram of an item lying on a clue band. It blinks once it has lain there long enough.
struct SpriteItemThumbnail {
  engine::Handle<engine::UIImage> image;
  ItemID item = ItemID::None;
  float age = 0;
};

struct SpriteGridSideItem {
  int backgroundQuad = -1;  // its quad in the view's band graphic
  engine::Color defaultColor;
  bool selected = false;
  // In clue order; a line without groups shows the single number 0.
  std::vector<engine::Handle<engine::UIText>> numbers;
  std::vector<GroupStatus> groups;
  SpriteItemThumbnail item;
};
