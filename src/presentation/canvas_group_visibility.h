#pragma once
// Shows or hides a panel as one group: its opacity group is opaque, interactable and catches
// pointer hits when visible, and transparent, inert and click-through when hidden.
#include "engine/component.h"

class CanvasGroupVisibility : public engine::Component {
 public:
  // Logs an error when the object has no opacity group.
  void SetVisible(bool visible);
};
