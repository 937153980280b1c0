#pragma once
// A developer's button on the map: a click marks every level of the map done in the save and
// writes it (the map shows it the next time it loads).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/event_interfaces.h"

class UnlockAllLevel : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::GameObject> waypointsRoot;

  void OnPointerClick(const engine::PointerEventData& eventData) override;
  // What a click does; the number of levels marked.
  int UnlockAll();
};
