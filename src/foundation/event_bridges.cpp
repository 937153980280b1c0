/*
 * Links scene components to the global event bus: clicks go out as events, and a matching
 * GameEvent comes in to activate an object. A component that subscribes also unsubscribes in the
 * opposite callback, because the button or the bus keeps a pointer to it.
 */
#include "foundation/event_bridges.h"

#include "engine/log.h"
#include "foundation/event_dispatcher.h"

void ButtonEventDispatcher::Awake() {
  _button = GetComponent<engine::Button>();
  if (!_button) {
    engine::Log::Warning("ButtonEventDispatcher on \"{0}\" has no button to listen to.", gameObject().name());
    return;
  }
  _clickConnection = _button->onClick.Connect([this] { OnClick(); });
}

void ButtonEventDispatcher::OnDestroy() {
  // The button may outlive this component: it must not call into a freed object.
  if (_button) _button->onClick.Disconnect(_clickConnection);
}

// The id is read at click time, so a later change to it is what gets sent.
void ButtonEventDispatcher::OnClick() { Zarn::EventDispatcher::global.Send(ButtonEvent(id)); }

void EnableOnEvent::OnEnable() {
  Zarn::EventDispatcher::global.AddListener<Zarn::GameEvent>(this, &EnableOnEvent::OnGameEvent);
}

void EnableOnEvent::OnDisable() {
  // The same receiver and method build an equal listener, which is how the bus finds the entry.
  Zarn::EventDispatcher::global.RemoveListener<Zarn::GameEvent>(this, &EnableOnEvent::OnGameEvent);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): listeners take their event by value.
void EnableOnEvent::OnGameEvent(Zarn::GameEvent e) {
  if (e.id == eventID && objectToEnable) objectToEnable->SetActive(true);
}

void GiveCoin::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
  Zarn::EventDispatcher::global.Send(GiveCoinEvent(count));
}

void GiveItem::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
  Zarn::EventDispatcher::global.Send(GiveItemEvent(itemID));
}
