/*
 * Fills the title and details texts, skipping whichever is not set.
 */
#include "level/level_screen_view.h"

void LevelScreenView::ShowLevel(const std::string& titleText, const std::string& detailsText) {
  if (title != nullptr) title->SetText(titleText);
  if (details != nullptr) details->SetText(detailsText);
}
