#pragma once
// A button outside keyboard navigation (a corner icon): a click sends MenuButtonEvent(buttonID)
// unless it is NONE, then raises onClick and onClickEvent. Nothing happens while the nearest
// enclosing UI group is not interactable.
#include "engine/component.h"
#include "engine/signal.h"
#include "engine/ui/event_interfaces.h"
#include "foundation/game_events.h"

namespace Zarn {

class UnselectableButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  ButtonID buttonID = ButtonID::NONE;
  engine::Signal<> onClick;
  engine::Signal<> onClickEvent;

  void OnPointerClick(const engine::PointerEventData&) override;
};

}  // namespace Zarn
