#pragma once
// A UI input module with separate pad and keyboard axes: the pad axes give the move values, and
// a fresh press on either moves at once, without waiting for the repeat delay. Submit and cancel
// are the platform's "Submit" and "Cancel" buttons.
#include "engine/ui/input_module.h"

class CustomInputModule : public engine::StandaloneInputModule {
 public:
  CustomInputModule();

 protected:
  engine::Vec2 GetRawMoveVector() override;
  bool MovePressedThisFrame() override;
};

// The platform's standard module, always supported and always willing to run.
class InputModule_Default : public engine::StandaloneInputModule {
 public:
  bool IsModuleSupported() const override { return true; }
};
