/*
 * Hides itself on waking and passes the text to its label.
 */
#include "level/quest_lose_reminder_view.h"

void QuestLoseReminderView::Awake() {
  View::Awake();
  SetVisible(false);
}

void QuestLoseReminderView::SetText(const std::string& text) {
  if (engine::UIText* t = conditionText.get()) t->SetText(text);
}
