/*
 * Keeps the chosen state and shows it through a frame and portrait that may be unset.
 */
#include "app/hero_view.h"

void HeroView::Select(bool selected) {
  _selected = selected;
  if (engine::GameObject* feedback = selectionFeedback.get()) feedback->SetActive(selected);
  if (engine::UIImage* picture = portrait.get()) picture->SetColor(selected ? selectedTint : unselectedTint);
}
