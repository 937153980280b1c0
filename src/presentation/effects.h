#pragma once
// Class-wide screen effects: one runner with the single full-screen fade. Game advances it every
// frame after the state machine and before the tweens.
#include <memory>

#include "presentation/task_fade_screen_quad.h"
#include "presentation/task_runner.h"

class Effects {
 public:
  // Replaces a running fade: the new one starts from `from`, not from the current ratio.
  static void FadeScreen(float duration, float from, float to);
  static void Update(float dt);

  static TaskRunner& runner();
  static Task_FadeScreenQuad& fadeScreenQuad();

 private:
  static const std::shared_ptr<Task_FadeScreenQuad>& FadeTask();
};
