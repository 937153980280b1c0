#include "foundation/garbage_free_text.h"

#include <span>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "foundation/string_utils.h"

void GarbageFreeText::Awake() {
  _textBuffer.assign(static_cast<size_t>(maxCharCount > 0 ? maxCharCount : 1), u'\0');
  _shown.reserve(_textBuffer.size() * 3 + 1);
  _text = GetComponent<engine::UIText>();
}

void GarbageFreeText::OnEnable() {
  if (clearOnEnable) SetText("");
}

void GarbageFreeText::SetText(std::string_view text) {
  Zarn::StringUtils::StringToCharArray(text, std::span<char16_t>(_textBuffer));
  Show();
}

void GarbageFreeText::SetNumber(int number) {
  Zarn::StringUtils::IntToCharArray(number, std::span<char16_t>(_textBuffer));
  Show();
}

void GarbageFreeText::SetTime(int min, int sec) {
  if (_textBuffer.size() < 5) return;
  _textBuffer[0] = static_cast<char16_t>(u'0' + (min / 10) % 10);
  _textBuffer[1] = static_cast<char16_t>(u'0' + min % 10);
  _textBuffer[2] = u':';
  _textBuffer[3] = static_cast<char16_t>(u'0' + (sec / 10) % 10);
  _textBuffer[4] = static_cast<char16_t>(u'0' + sec % 10);
  Show();
}

void GarbageFreeText::Show() {
  _shown.clear();
  for (char16_t c : _textBuffer) {
    if (c == u'\0') break;
    // The buffer holds 16-bit characters; encode each as UTF-8 (surrogates pass as they are).
    if (c < 0x80) {
      _shown.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      _shown.push_back(static_cast<char>(0xC0 | (c >> 6)));
      _shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      _shown.push_back(static_cast<char>(0xE0 | (c >> 12)));
      _shown.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      _shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  if (_text != nullptr) _text->SetText(_shown);
}
