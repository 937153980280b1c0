#pragma once
// What states and views ask of the input manager: actions held, started and repeated, the
// sticks, the pointer, the input sources and the current device mode.
#include "engine/math.h"
#include "foundation/event_dispatcher.h"
#include "foundation/geo.h"
#include "toolkit/input_source.h"

namespace Zarn {

// Called with isMouseAndKeyboard; compared by receiver and handler.
using InputDeviceChangeHandler = Listener<bool>;

template <class T>
class IInputManager {
 public:
  virtual ~IInputManager() = default;

  virtual bool GetAction(T id) = 0;
  virtual bool GetActionStart(T id) = 0;
  // True on the press frame (isFirstRepeat true), after 0.3 s, then every 0.11 s while held.
  virtual bool GetActionRepeated(T id, bool& isFirstRepeat) = 0;
  // No more repeats of `id` until it is released and pressed again.
  virtual void StopRepetition(T id) = 0;
  // The first bound action, in binding order, that started this frame.
  virtual bool AnyActionStart(T& id) = 0;
  virtual engine::Vec2 GetMove() = 0;
  virtual Direction4 GetMove4Direction() = 0;
  virtual Direction4 GetMove4DirectionRepeated(bool& isFirstInput) = 0;
  virtual engine::Vec2 GetLook() = 0;
  virtual void StopMoveRepetition() = 0;
  virtual engine::Vec3 GetTouchPos() = 0;
  virtual bool GetTouchDown() = 0;
  virtual bool GetTouch(int id) = 0;
  virtual bool GetTouchDown(int id) = 0;
  virtual bool GetTouchDown(engine::Vec3& pos) = 0;
  virtual void Init() = 0;
  virtual void Update(float dt) = 0;
  // Forgets held and repeating actions and makes the platform read everything held as released
  // until pressed again, so the press that opened or closed a screen does not act twice.
  virtual void ClearInputs() = 0;
  virtual void RegisterInputSource(IInputSource<T>* source) = 0;
  virtual void UnregisterInputSource(IInputSource<T>* source) = 0;
  virtual bool IsMouseAndKeyboardMode() = 0;
  virtual void AddInputDeviceChangeHandler(InputDeviceChangeHandler handler) = 0;
  virtual void RemoveInputDeviceChangeHandler(InputDeviceChangeHandler handler) = 0;
  virtual long long GetFrame() = 0;

  // The UI runs before the frame's update, when the device mode still is the previous frame's.
  // A press counts here whichever device made it: the update that follows switches the mode
  // to that device anyway, so GetActionStart will agree.
  virtual bool GetActionStartOnAnyDevice(T id) = 0;
  // The last thing the player used was a touch screen (fingers), not keys, mouse or pad.
  virtual bool IsTouchMode() = 0;
};

}  // namespace Zarn
