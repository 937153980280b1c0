#pragma once
// Selects the selectable on its own object whenever it is enabled (if it is interactable).
#include "engine/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace Zarn {

class SelectOnEnable : public engine::Component {
 protected:
  void OnEnable() override {
    engine::Selectable* selectable = GetComponent<engine::Selectable>();
    engine::EventSystem* events = engine::EventSystem::current();
    if (selectable != nullptr && events != nullptr && selectable->IsInteractable()) {
      events->SetSelectedGameObject(&selectable->gameObject());
    }
  }
};

}  // namespace Zarn
