/*
 * Leaves active states alone except in the phone edition, where children need both
 * `enableOnMobile` and `android` to be active.
 */
#include "presentation/enable_for_platform.h"

#include "engine/game_object.h"

void EnableForPlatform::Apply(Edition edition) {
  if (edition != Edition::Phone) return;
  const bool active = enableOnMobile && android;
  engine::GameObject& object = gameObject();
  for (int i = 0; i < object.childCount(); ++i) object.child(i)->SetActive(active);
  if (selfApply) object.SetActive(active);
}
