#pragma once
// An on-screen button held by one finger: the action is held while the finger stays down and
// starts in the frame it lands. A second finger on the same button is ignored.
#include "engine/ui/event_interfaces.h"
#include "platform_input/registered_input_source.h"

class TouchPadButtonAdapater : public RegisteredInputSource,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
 public:
  InputAction inputAction = InputAction::NONE;
  bool simulate_pressed = false;  // reads held without a finger (for testing layouts)

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  bool GetKeyDown(InputAction action) override { return _isJustPressed && action == inputAction; }
  bool GetKey(InputAction action) override { return (simulate_pressed || _isPressed) && action == inputAction; }
  bool isPressed() const { return _isPressed; }

 protected:
  void OnEnable() override;
  void LateUpdate() override { _isJustPressed = false; }

 private:
  bool _isPressed = false;
  bool _isJustPressed = false;
  bool _hasPointer = false;  // the mouse's pointer id is -1, so -1 alone cannot mean "none"
  int _pointerId = -1;
};
