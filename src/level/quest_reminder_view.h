#pragma once
// During a quest level: what the quest asks, or for a timed quest the time left.
#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class QuestReminderView : public View {
 public:
  engine::Handle<engine::UIText> _hintText;
  engine::Handle<engine::UIText> _timerText;  // "MM:SS"

  // A timed quest shows only its timer; any other only its hint, which takes `text`.
  void Setup(const std::string& text, bool isTimer);
  // Minutes and seconds on two digits each (125 reads 02:05); below 0 it reads 00:00.
  void SetRemainingTime(int remainingSeconds);
  bool isTimer() const { return _isTimer; }

 protected:
  void Awake() override;

 private:
  bool _isTimer = false;
  int _shown = -1;
  char _buffer[16] = {};
};
