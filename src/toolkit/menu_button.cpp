/*
 * Links the engine button to the game in two ways: while enabled, its click signal runs Notify,
 * which sends the id on the global bus, and selection changes go to the handler, if one was set.
 */
#include "toolkit/menu_button.h"

#include "engine/ui/event_system.h"
#include "foundation/event_dispatcher.h"

namespace Zarn {

void MenuButton::Notify() {
  if (eventID != ButtonID::NONE) EventDispatcher::global.Send(MenuButtonEvent(eventID));
}

void MenuButton::OnEnable() {
  engine::Button::OnEnable();
  _clickConnection = onClick.Connect([this] { Notify(); });
}

void MenuButton::OnDisable() {
  // Disconnecting here pairs with OnEnable: without it, enabling the button again would add a
  // second connection and each press would send its event twice.
  onClick.Disconnect(_clickConnection);
  _clickConnection = 0;
  engine::Button::OnDisable();
}

void MenuButton::OnSelect(const engine::BaseEventData& eventData) {
  engine::Button::OnSelect(eventData);
  if (_selectionChangedHandler) _selectionChangedHandler(true, transform());
}

void MenuButton::OnDeselect(const engine::BaseEventData& eventData) {
  engine::Button::OnDeselect(eventData);
  if (_selectionChangedHandler) _selectionChangedHandler(false, transform());
}

void MenuButton::OnPointerEnter(const engine::PointerEventData& eventData) {
  engine::Button::OnPointerEnter(eventData);
  engine::EventSystem* events = engine::EventSystem::current();
  // Hovering selects only while the event system sends navigation events.
  if (selectOnHover && events != nullptr && events->sendNavigationEvents()) Select();
}

}  // namespace Zarn
