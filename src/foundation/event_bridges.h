#pragma once
// Scene components that turn UI clicks into bus events, and a bus event into an activation.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_interfaces.h"
#include "foundation/game_events.h"
#include "foundation/item_id.h"

// Sends ButtonEvent(id) on every click of the button on its own object.
class ButtonEventDispatcher : public engine::Component {
 public:
  std::string id;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  engine::Handle<engine::Button> _button;
  int _clickConnection = 0;
};

// While enabled, activates objectToEnable on a GameEvent whose id is exactly eventID. It never
// deactivates it.
class EnableOnEvent : public engine::Component {
 public:
  std::string eventID;
  engine::Handle<engine::GameObject> objectToEnable;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameEvent(Zarn::GameEvent e);
};

// Click-to-give test components.
class GiveCoin : public engine::Component, public engine::IPointerClickHandler {
 public:
  int count = 3;
  void OnPointerClick(const engine::PointerEventData& eventData) override;
};

class GiveItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  ItemID itemID = ItemID::None;
  void OnPointerClick(const engine::PointerEventData& eventData) override;
};
