/*
 * Writes the level's display name into its text, followed by three spaces and the size when
 * LevelSizeText returns one.
 */
#include "level/level_name_view.h"

#include "content/level_display_name.h"
#include "engine/log.h"

void LevelNameView::SetLevelName(std::string_view textID) {
  engine::UIText* text = levelNameText.get();
  if (text == nullptr) {
    engine::Log::Error("Missing leveNameText");
    return;
  }
  std::string size = LevelSizeText(textID);
  std::string name = LevelDisplayName(textID);
  text->SetText(size.empty() ? name : name + "   " + size);
}
