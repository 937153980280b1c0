#pragma once
// Deactivates its object `delay` seconds of real time after each enabling (a one-off effect
// object that is switched on again for every play).
#include "engine/component.h"

class SetInactiveAfterDelay : public engine::Component {
 public:
  float delay = 3;
  float time = 0;

  void Step(float dt);

 protected:
  void OnEnable() override { time = delay; }
  void Update() override;
};
