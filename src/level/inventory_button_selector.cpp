/*
 * Switches the highlight's children on or off together; they are activated before the highlight is
 * placed and animated.
 */
#include "level/inventory_button_selector.h"

void InventoryButtonSelector::MoveTo(engine::GameObject* slot) {
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(slot != nullptr);
  if (slot == nullptr) return;
  transform().SetPosition(slot->transform().position());
  if (AnimBase* anim = activeAnim.get()) anim->Play();
}
