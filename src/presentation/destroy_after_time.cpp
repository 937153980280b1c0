/*
 * Adds up frame times and destroys the object, not just this component, at `lifetime`.
 */
#include "presentation/destroy_after_time.h"

#include "engine/game_object.h"
#include "engine/time.h"

void DestroyAfterTime::Update() {
  _life += engine::Time::deltaTime();
  if (_life >= lifetime && !gameObject().isDestroying()) engine::Destroy(&gameObject());
}
