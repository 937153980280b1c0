/*
 * The first finger down owns the button until that same finger lifts, and enabling clears the
 * whole state so an old press cannot linger.
 */
#include "platform_input/touch_pad_button_adapater.h"

#include "engine/log.h"

void TouchPadButtonAdapater::OnEnable() {
  if (inputAction == InputAction::NONE) engine::Log::Warning("InputAction undefined");
  RegisteredInputSource::OnEnable();
  _isPressed = false;
  _isJustPressed = false;
  _hasPointer = false;
  _pointerId = -1;
}

void TouchPadButtonAdapater::OnPointerDown(const engine::PointerEventData& eventData) {
  if (_hasPointer && eventData.pointerId != _pointerId) return;
  // A repeated down event from the owning finger while the button is held does not start the
  // action again.
  _isJustPressed = !_isPressed;
  _isPressed = true;
  _hasPointer = true;
  _pointerId = eventData.pointerId;
}

void TouchPadButtonAdapater::OnPointerUp(const engine::PointerEventData& eventData) {
  if (!_hasPointer || eventData.pointerId != _pointerId) return;
  _isPressed = false;
  _isJustPressed = false;
  _hasPointer = false;
  _pointerId = -1;
}
