/*
 * Shows either the hint or the timer, as Setup chose, and rewrites the timer's text only when the
 * displayed second changes.
 */
#include "level/quest_reminder_view.h"

#include <cstdio>

#include "engine/game_object.h"

void QuestReminderView::Awake() {
  View::Awake();
  SetVisible(false);
}

void QuestReminderView::Setup(const std::string& text, bool isTimer) {
  _isTimer = isTimer;
  if (engine::UIText* hint = _hintText.get()) {
    hint->gameObject().SetActive(!isTimer);
    if (!isTimer) hint->SetText(text);
  }
  if (engine::UIText* timer = _timerText.get()) timer->gameObject().SetActive(isTimer);
  // No clamped time equals -1, so the next SetRemainingTime writes its text even when it is 0.
  _shown = -1;
}

void QuestReminderView::SetRemainingTime(int remainingSeconds) {
  const int seconds = remainingSeconds < 0 ? 0 : remainingSeconds;
  if (seconds == _shown) return;
  _shown = seconds;
  std::snprintf(_buffer, sizeof(_buffer), "%02d:%02d", seconds / 60, seconds % 60);
  if (engine::UIText* timer = _timerText.get()) timer->SetText(_buffer);
}
