#pragma once
// Shown once the quest is lost in a level: the condition that was broken.
#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class QuestLoseReminderView : public View {
 public:
  engine::Handle<engine::UIText> conditionText;

  void SetText(const std::string& text);

 protected:
  void Awake() override;
};
