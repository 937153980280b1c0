#pragma once
// A push button: raises onClick for a left-button pointer click or a submit while interactable.
#include "engine/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnSubmit(const BaseEventData& eventData) override;

 protected:
  // Raises onClick when active and interactable.
  void Press();
};

}  // namespace engine
