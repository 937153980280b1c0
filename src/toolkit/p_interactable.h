#pragma once
// An interactable flag that announces every assignment, and PButton, which raises onClick on a
// click or a submit while it is interactable.
#include "engine/component.h"
#include "engine/signal.h"
#include "engine/ui/event_interfaces.h"

namespace Zarn {

class PInteractable : public engine::Component {
 public:
  engine::Signal<bool> onInteractableChanged;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) {
    _interactable = interactable;
    onInteractableChanged.Invoke(interactable);
  }

 private:
  bool _interactable = true;
};

class PButton : public PInteractable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
 public:
  engine::Signal<> onClick;

  void OnPointerClick(const engine::PointerEventData&) override { Press(); }
  void OnSubmit(const engine::BaseEventData&) override { Press(); }

 private:
  void Press() {
    if (Interactable()) onClick.Invoke();
  }
};

}  // namespace Zarn
