#pragma once
// Tells followers (a highlight, a sprite swap, a text colour) when its selectable object is
// selected or deselected.
#include <functional>

#include "engine/component.h"
#include "engine/signal.h"
#include "engine/ui/event_interfaces.h"

namespace Zarn {

class SelectionNotifier : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  engine::Signal<engine::GameObject&> onSelected;
  engine::Signal<engine::GameObject&> onDeselected;

  void OnSelect(const engine::BaseEventData&) override { onSelected.Invoke(gameObject()); }
  void OnDeselect(const engine::BaseEventData&) override { onDeselected.Invoke(gameObject()); }
};

}  // namespace Zarn
