/*
 * Drives one shared fade task on one shared runner, both created on first use.
 */
#include "presentation/effects.h"

TaskRunner& Effects::runner() {
  static TaskRunner runner;
  return runner;
}

const std::shared_ptr<Task_FadeScreenQuad>& Effects::FadeTask() {
  static const std::shared_ptr<Task_FadeScreenQuad> fade = std::make_shared<Task_FadeScreenQuad>();
  return fade;
}

Task_FadeScreenQuad& Effects::fadeScreenQuad() { return *FadeTask(); }

void Effects::FadeScreen(float duration, float from, float to) {
  const std::shared_ptr<Task_FadeScreenQuad>& fade = FadeTask();
  // The same task object serves every fade, so it is taken off the runner before Setup changes it
  // and Run adds it again.
  runner().Kill(fade.get());
  fade->Setup(duration, from, to);
  runner().Run(fade);
}

void Effects::Update(float dt) { runner().Update(dt); }
