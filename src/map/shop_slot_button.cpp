/*
 * Splits choosing from dealing: a left click only calls Select, and submit alone raises onSubmit;
 * both are ignored while the slot is not interactable.
 */
#include "map/shop_slot_button.h"

void ShopSlotButton::OnSelect(const engine::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  onSelected.Invoke();
}

void ShopSlotButton::OnPointerClick(const engine::PointerEventData& eventData) {
  if (eventData.button != engine::PointerEventData::InputButton::Left || !IsInteractable()) return;
  Select();
}

void ShopSlotButton::OnSubmit(const engine::BaseEventData&) {
  if (IsInteractable()) onSubmit.Invoke();
}
