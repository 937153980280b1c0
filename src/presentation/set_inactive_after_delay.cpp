/*
 * Counts down in unscaled time and switches the object off at zero; OnEnable refills the
 * countdown.
 */
#include "presentation/set_inactive_after_delay.h"

#include "engine/game_object.h"
#include "engine/time.h"

void SetInactiveAfterDelay::Update() { Step(engine::Time::unscaledDeltaTime()); }

void SetInactiveAfterDelay::Step(float dt) {
  time -= dt;
  if (time <= 0) gameObject().SetActive(false);
}
