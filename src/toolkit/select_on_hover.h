#pragma once
// Selects the selectable on its object when the pointer enters it (if it is interactable).
#include "engine/component.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/selectable.h"

namespace Zarn {

class SelectOnHover : public engine::Component, public engine::IPointerEnterHandler {
 public:
  void OnPointerEnter(const engine::PointerEventData&) override {
    engine::Selectable* selectable = GetComponent<engine::Selectable>();
    if (selectable != nullptr && selectable->IsInteractable()) selectable->Select();
  }
};

}  // namespace Zarn
