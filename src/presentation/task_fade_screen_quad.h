#pragma once
// Fades the screen's fade quad (QuadFade) from one blend ratio to another: 0 is clear, 1 fully
// covered.
#include "presentation/task.h"

class Task_FadeScreenQuad : public ITask {
 public:
  float duration = 0;
  float time = 0;
  float from = 0;
  float to = 0;

  void Setup(float duration, float from, float to);
  void Run() override { time = 0; }
  // A duration of 0 or less lands on `to` in the first update.
  bool Update(float dt) override;
  void Cleanup() override {}

  // The ratio of the last update, also when no fade quad was there to show it.
  float ratio() const { return _ratio; }

 private:
  float _ratio = 0;
};
