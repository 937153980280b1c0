/*
 * A click sets one flag that both key queries read, and the late pass clears it, so holding the
 * finger down does not keep the action held.
 */
#pragma once
// An on-screen button that produces one action for one frame when tapped or clicked.
#include "engine/ui/event_interfaces.h"
#include "platform_input/registered_input_source.h"

class TouchButtonAdapter : public RegisteredInputSource, public engine::IPointerClickHandler {
 public:
  InputAction inputAction = InputAction::NONE;

  void OnPointerClick(const engine::PointerEventData&) override { _triggered = true; }
  bool GetKeyDown(InputAction action) override { return _triggered && action == inputAction; }
  bool GetKey(InputAction action) override { return _triggered && action == inputAction; }

 protected:
  void OnEnable() override {
    RegisteredInputSource::OnEnable();
    // Drops a tap left from before the object was disabled, which would otherwise fire on return.
    _triggered = false;
  }
  void LateUpdate() override { _triggered = false; }

 private:
  bool _triggered = false;
};
