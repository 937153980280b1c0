#pragma once
// Destroys its object once it has lived `lifetime` seconds of scaled time (one-shot effects).
#include "engine/component.h"

class DestroyAfterTime : public engine::Component {
 public:
  float lifetime = 1;

 protected:
  void Update() override;

 private:
  float _life = 0;
};
