#pragma once
// A short bump of an object's scale (the shop's buy button when a slot is chosen): it jumps a
// little larger and eases back.
#include "engine/component.h"

class ButtonBump : public engine::Component {
 public:
  float amount = 0.12f;
  float duration = 0.18f;

  void Restart();

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  float _time = -1;
};
