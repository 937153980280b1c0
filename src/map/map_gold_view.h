#pragma once
// The player's gold in a corner of the map, shown while the map says so (Game::isMapGoldVisible)
// and kept equal to the save's gold.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

class MapGoldView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> content;
  engine::Handle<engine::UIText> amount;

 protected:
  void LateUpdate() override;

 private:
  int _shown = -1;
  char _buffer[16] = {};
};
