/*
 * Listens for given items only while enabled; several items during one swell give a single swell.
 */
#include "presentation/anim_inventory.h"

#include "foundation/event_dispatcher.h"

void AnimInventory::OnEnable() {
  // The base call keeps playOnEnable working.
  AnimScale::OnEnable();
  Zarn::EventDispatcher::global.AddListener<GiveItemEvent>(this, &AnimInventory::OnGiveItem);
}

void AnimInventory::OnDisable() {
  Zarn::EventDispatcher::global.RemoveListener<GiveItemEvent>(this, &AnimInventory::OnGiveItem);
}

void AnimInventory::OnGiveItem(GiveItemEvent) {
  if (!IsPlaying()) Play();
}
