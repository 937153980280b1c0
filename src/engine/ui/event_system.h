#pragma once
// The UI selection model: one selected object, navigation (move, submit, cancel) sent to it,
// and pointer events (enter, exit, down, up, click, drag) sent to the topmost raycast target.
// One EventSystem component lives in the global scene; the platform layer processes it once per
// frame, before the update pass, so the game's update sees this frame's clicks and taps.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class BaseInputModule;
struct RaycastResult;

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

  // Pixels a pressed pointer must travel before a drag begins.
  float pixelDragThreshold() const { return _pixelDragThreshold; }
  void SetPixelDragThreshold(float pixels) { _pixelDragThreshold = pixels; }

  // The module that ran in the last ProcessCurrent (the first enabled, supported module on this
  // object), or nullptr.
  BaseInputModule* currentInputModule() const { return _currentModule.get(); }
  // Whether the pointer (mouse left button: -1, or a finger id) is over a UI graphic or world
  // collider that the last processing saw.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // What is under a picture point: the topmost raycast-target UI graphic (last in draw order,
  // not under a group that blocks no raycasts), else the topmost 2D collider under the main
  // camera's world point. False (and `out` cleared) when nothing is there.
  static bool RaycastTopmost(Vec2 screenPosition, RaycastResult& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Process();

  Handle<GameObject> _selected;
  Handle<GameObject> _lastSelected;
  bool _sendNavigationEvents = true;
  float _pixelDragThreshold = 10;
  Handle<BaseInputModule> _currentModule;
  bool _selectionGuard = false;
};

}  // namespace engine
