#pragma once
// Input modules turn raw input into UI events for the event system on the same object.
// StandaloneInputModule is the default keyboard / pad / mouse / touch module; its decisions are
// virtual or fields so game modules can change them.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class EventSystem;
struct Touch;

class BaseInputModule : public Component {
 public:
  // One frame of UI input; called by EventSystem::ProcessCurrent on the active module.
  virtual void Process() = 0;
  virtual bool IsModuleSupported() const { return true; }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

  EventSystem* eventSystem() const;

  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone);
  // Nearest object that is `a` or an ancestor of it and also `b` or an ancestor of it.
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

 protected:
  // Sends exit to the objects the pointer leaves and enter to those it now enters (every object
  // from the target up to the common ancestor, exclusive).
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
};

// Pointer bookkeeping shared by the mouse and touch paths.
class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  // Two presses closer than this (seconds, same handler) count as a double click.
  static constexpr double kDoubleClickTime = 0.3;

  bool IsPointerOverGameObject(int pointerId) const override;
  // A module that stops being the active one lets go of what its pointers hover.
  void DeactivateModule() override { ClearPointers(); }
  // The live data of a pointer, or nullptr.
  const PointerEventData* GetPointerData(int pointerId) const;

 protected:
  PointerInputModule();
  void OnDisable() override;

  enum class FramePress { NotChanged, Pressed, Released, PressedAndReleased };

  PointerEventData& GetOrCreatePointerData(int pointerId, bool* created);
  void RemovePointerData(int pointerId);
  // Sends exits for every pointer and forgets them.
  void ClearPointers();

  // Press and release of one pointer (mouse button or touch).
  virtual void ProcessPress(PointerEventData& data);
  virtual void ProcessRelease(PointerEventData& data, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);

  // What a press does to the selection before the press is delivered (see the field below).
  virtual void DeselectIfSelectionChanged(GameObject* currentOverGo);

 public:
  enum class PressClearsSelection {
    WhenPressedIsSelectable,  // only a press on another selectable clears it (it then selects itself)
    WhenSelectionDiffers,     // any press not on the selected object clears it, even on nothing
  };
  PressClearsSelection pressClearsSelection = PressClearsSelection::WhenPressedIsSelectable;

 private:
  struct Slot {
    bool inUse = false;
    PointerEventData data;
  };
  std::vector<Slot> _pointers;  // fixed slots: never erased, so per-frame work allocates nothing
};

class StandaloneInputModule : public PointerInputModule {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  float inputActionsPerSecond = 10;
  float repeatDelay = 0.5f;
  float moveDeadZone = 0.6f;  // a move counts above this axis value
  // When a move arrives while nothing is selected, select the last selected object again.
  bool reselectLastSelectedOnMove = false;
  // Ignore input while the window has no keyboard focus (desktop behaviour).
  bool ignoreEventsWithoutFocus = true;

  void Process() override;

 protected:
  // Move vector from the axes; a fresh press of an axis button snaps its component to ±1.
  virtual Vec2 GetRawMoveVector();
  virtual bool SubmitPressed();
  virtual bool CancelPressed();
  // A fresh press that moves at once, without waiting for the repeat timing (none by default).
  virtual bool MovePressedThisFrame() { return false; }
  // True when a move was sent and used.
  virtual bool SendMoveEventToSelectedObject();
  // Submit, then cancel, to the selected object; true when used.
  virtual bool SendSubmitEventToSelectedObject();
  // Returns whether touches were processed (then the mouse is not).
  virtual bool ProcessTouchEvents();
  virtual void ProcessMouseEvent();
  // The object that receives this frame's navigation (may select the last one again).
  virtual GameObject* NavigationTarget();

  void OnEnable() override;

 private:
  void ProcessMouseButton(int pointerId, int button, bool withMove);

  double _prevActionTime = 0;
  Vec2 _lastMoveVector;
  int _consecutiveMoveCount = 0;
};

}  // namespace engine
