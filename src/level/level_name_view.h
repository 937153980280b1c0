#pragma once
// The level's name in the corner of the level screen: the translation of the level's name key.
#include <string_view>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class LevelNameView : public View {
 public:
  engine::Handle<engine::UIText> levelNameText;

  // The translation of `textID` (the level's name in lower case); with no translation the name
  // is made readable from the id itself.
  void SetLevelName(std::string_view textID);
};
