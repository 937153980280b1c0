#pragma once
// Writes numbers, times and short texts into a fixed character buffer and shows it on the UI text
// of the same object, so counters and timers that change every frame allocate nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class UIText;
}

class GarbageFreeText : public engine::Component {
 public:
  explicit GarbageFreeText(int maxCharCount = 8) : maxCharCount(maxCharCount) {}

  int maxCharCount;
  bool clearOnEnable = false;

  void SetText(std::string_view text);
  void SetNumber(int number);
  // "07:05" for 7 min 5 s; minutes and seconds below 100.
  void SetTime(int min, int sec);

  // What the buffer holds, up to its first 0 character, as shown.
  const std::string& shownText() const { return _shown; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Show();

  engine::UIText* _text = nullptr;
  std::vector<char16_t> _textBuffer;
  std::string _shown;  // UTF-8 of the buffer, capacity reserved once
};
