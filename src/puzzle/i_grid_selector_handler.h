#pragma once
// Receives the cursor's cell interactions (the level state). isFirstInteraction is true on the
// report that starts a gesture (a press) and false on the cells a drag or a held key reaches.
// A true result ends the gesture: the cursor stops repeating it over further cells.
#include "engine/math.h"
#include "puzzle/selector_interaction.h"

class IGridSelectorHandler {
 public:
  virtual ~IGridSelectorHandler() = default;
  virtual bool SelectCell(engine::Vec2Int cellCoord, SelectorInteraction interaction, bool isFirstInteraction) = 0;
};
