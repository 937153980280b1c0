#pragma once
// An item lying on a row's or a column's clue strip until `disappearTime` (seconds of scaled
// game time, so a paused level does not use it up).
#include "foundation/item_id.h"

struct Drop {
  ItemID itemID = ItemID::None;
  bool isRow = true;
  int lineIndex = 0;
  double disappearTime = 0;
};
