#pragma once
// Raises onClick when its object is clicked or tapped.
#include "engine/component.h"
#include "engine/signal.h"
#include "engine/ui/event_interfaces.h"

namespace Zarn {

class Clickable : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Signal<> onClick;
  void OnPointerClick(const engine::PointerEventData&) override { onClick.Invoke(); }
};

}  // namespace Zarn
