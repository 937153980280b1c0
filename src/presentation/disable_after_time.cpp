/*
 * Adds up frame times and deactivates the whole object at `lifetime`.
 */
#include "presentation/disable_after_time.h"

#include "engine/game_object.h"
#include "engine/time.h"

void DisableAfterTime::Update() {
  _life += engine::Time::deltaTime();
  if (_life >= lifetime) gameObject().SetActive(false);
}
