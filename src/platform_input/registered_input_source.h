#pragma once
// Base of the on-screen controls that feed the game's input manager: registered while enabled,
// and their one-frame flags cleared in the late pass, so a tap counts as started in exactly the
// update of the frame it arrived in.
#include "engine/component.h"
#include "toolkit/game_inputs.h"
#include "toolkit/input_action.h"
#include "toolkit/input_source.h"

class RegisteredInputSource : public engine::Component, public Zarn::IInputSource<InputAction> {
 protected:
  void OnEnable() override {
    _inputs = Zarn::GameInputs::Get();
    if (_inputs != nullptr) _inputs->RegisterInputSource(this);
  }
  void OnDisable() override {
    // The game (and its manager) may already be gone.
    if (_inputs != nullptr && Zarn::GameInputs::Get() == _inputs) _inputs->UnregisterInputSource(this);
    _inputs = nullptr;
  }

 private:
  Zarn::IInputManager<InputAction>* _inputs = nullptr;
};
