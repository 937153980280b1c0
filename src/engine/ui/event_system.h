#pragma once
// The UI selection model: one selected object, navigation (move, submit, cancel) sent to it,
// and pointer events (enter, exit, down, up, click, drag) sent to the topmost raycast target.
// One EventSystem component lives in the global scene; the platform layer processes it once per
// frame, before the update pass, so the game's update sees this frame's clicks and taps.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace engine {

class EventSystem : public Component {
 public:
  // The enabled event system, or nullptr.
  static EventSystem* current();
  // Runs the current event system's input module (called by the platform layer every frame).
  static void ProcessCurrent();

  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  // Deselects the previous object (OnDeselect), then selects `object` (OnSelect); nullptr clears.
  void SetSelectedGameObject(GameObject* object);
  // The last object that was selected, even if the selection was cleared since.
  GameObject* lastSelectedGameObject() const { return _lastSelected.get(); }

  // When off, keyboard and pad navigation, submit and cancel are not sent (pointers still are).
  bool sendNavigationEvents() const { return _sendNavigationEvents; }
  void SetSendNavigationEvents(bool send) { _sendNavigationEvents = send; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<GameObject> _selected;
  Handle<GameObject> _lastSelected;
  bool _sendNavigationEvents = true;
};

}  // namespace engine
