#pragma once
// A shop slot: keys and pad move between slots and select them, a click selects the slot, and
// a submit (the confirm key or pad button on the selected slot) asks for the deal. The shop's
// buy/sell button stays outside keyboard navigation, so the slot keeps the selection.
#include "engine/signal.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/selectable.h"

class ShopSlotButton : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
 public:
  engine::Signal<> onSelected;
  engine::Signal<> onSubmit;

  void OnSelect(const engine::BaseEventData& eventData) override;
  void OnPointerClick(const engine::PointerEventData& eventData) override;
  void OnSubmit(const engine::BaseEventData& eventData) override;
};
