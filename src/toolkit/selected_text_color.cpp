/*
 * Looks up the text and its colour once, in Awake; a colour given to the text later is replaced at
 * the next deselect. Without a text, both handlers do nothing.
 */
#include "toolkit/selected_text_color.h"

#include "engine/game_object.h"

namespace Zarn {

void SelectedTextColor::Awake() {
  text = gameObject().GetComponentInChildren<engine::UIText>(true);
  if (engine::UIText* t = text.get()) notSelectedColor = t->color();
}

void SelectedTextColor::OnSelect(const engine::BaseEventData&) {
  if (engine::UIText* t = text.get()) t->SetColor(selectedColor);
}

void SelectedTextColor::OnDeselect(const engine::BaseEventData&) {
  if (engine::UIText* t = text.get()) t->SetColor(notSelectedColor);
}

}  // namespace Zarn
