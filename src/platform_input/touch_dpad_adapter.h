#pragma once
// Turns the touch pad on its object into the actions LEFT, RIGHT, UP and DOWN, and greys the
// arrow under the finger.
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "foundation/geo.h"
#include "platform_input/registered_input_source.h"
#include "platform_input/touch_dpad.h"

class TouchDPadAdapter : public RegisteredInputSource {
 public:
  engine::Handle<engine::Graphic> imageLeft, imageRight, imageUp, imageDown;

  bool GetKeyDown(InputAction action) override { return _justPressed && action == _pressedAction; }
  bool GetKey(InputAction action) override { return _pressed && action == _pressedAction; }
  bool pressed() const { return _pressed; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override { _justPressed = false; }

 private:
  void OnDirectionPressed(Zarn::Direction4 direction);
  void OnDirectionReleased(Zarn::Direction4 direction);
  engine::Graphic* ImageOf(Zarn::Direction4 direction) const;

  engine::Handle<TouchDPad> _touchDPad;
  bool _justPressed = false;
  bool _pressed = false;
  InputAction _pressedAction = InputAction::NONE;
};
