#pragma once
// Deactivates its object once it has been enabled for `lifetime` seconds of scaled time; every
// enabling starts the count again.
#include "engine/component.h"

class DisableAfterTime : public engine::Component {
 public:
  float lifetime = 1;

 protected:
  void OnEnable() override { _life = 0; }
  void Update() override;

 private:
  float _life = 0;
};
