/*
 * Shows an item, or an empty place that cannot be selected, and passes clicks on. An unusable item
 * is only greyed: it stays selectable so that its refusal text can be read.
 */
#include "level/inventory_button.h"

#include "engine/game_object.h"
#include "toolkit/game_inputs.h"

void InventoryButton::SetItem(engine::SpritePtr sprite, bool usable) {
  _hasItem = sprite != nullptr;
  if (engine::UIImage* image = icon.get()) {
    image->SetSprite(std::move(sprite));
    image->SetEnabled(_hasItem);
    image->SetColor(usable ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1});
  }
  SetInteractable(_hasItem);
}

void InventoryButton::OnPointerClick(const engine::PointerEventData&) {
  if (onClicked) onClicked(*this);
}

void InventoryButton::OnPointerEnter(const engine::PointerEventData& eventData) {
  engine::Selectable::OnPointerEnter(eventData);
  auto* inputs = Zarn::GameInputs::Get();
  // While a pad is in use, the pointer leaves the selection alone.
  if (selectOnHover && (inputs == nullptr || inputs->IsMouseAndKeyboardMode())) Select();
}
