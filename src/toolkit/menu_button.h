#pragma once
// A push button that announces itself on the event bus with its ButtonID when pressed (pointer
// click or submit while selected).
#include "engine/ui/button.h"
#include "foundation/game_events.h"
#include "toolkit/zarn_selectable.h"

namespace Zarn {

class MenuButton : public engine::Button, public IZarnSelectable {
 public:
  ButtonID eventID = ButtonID::NONE;
  bool selectOnHover = true;

  void SetSelectionChangeHandler(SelectionChangeHandler handler) override {
    _selectionChangedHandler = std::move(handler);
  }
  engine::Selectable* GetSelectable() override { return this; }

  // Sends MenuButtonEvent(eventID), unless eventID is NONE.
  void Notify();

  void OnSelect(const engine::BaseEventData& eventData) override;
  void OnDeselect(const engine::BaseEventData& eventData) override;
  void OnPointerEnter(const engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SelectionChangeHandler _selectionChangedHandler;
  int _clickConnection = 0;
};

}  // namespace Zarn
