/*
 * Writes text into a fixed UTF-16 buffer, which Show then converts to UTF-8 and passes to the UI
 * text. The setters share that buffer, and Awake must run before them because it sizes it.
 */
#include "foundation/garbage_free_text.h"

#include <span>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "foundation/string_utils.h"

void GarbageFreeText::Awake() {
  // maxCharCount is read only here, so later changes have no effect; 0 or a negative value still
  // gives one cell.
  _textBuffer.assign(static_cast<size_t>(maxCharCount > 0 ? maxCharCount : 1), u'\0');
  // One UTF-16 unit needs at most 3 bytes (a pair needs 4 for its two units), so appending in Show
  // never reallocates.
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
  // The five characters of "07:05" need five cells; with a smaller buffer the old text stays.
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
  const size_t size = _textBuffer.size();
  for (size_t i = 0; i < size && _textBuffer[i] != u'\0'; ++i) {
    char32_t c = _textBuffer[i];
    // A surrogate pair is one character outside the basic plane; a lone half is not text.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && _textBuffer[i + 1] >= 0xDC00 && _textBuffer[i + 1] <= 0xDFFF) {
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (_textBuffer[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      _shown.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      _shown.push_back(static_cast<char>(0xC0 | (c >> 6)));
      _shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // U+20AC, for example, becomes E2 82 AC.
      _shown.push_back(static_cast<char>(0xE0 | (c >> 12)));
      _shown.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      _shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      _shown.push_back(static_cast<char>(0xF0 | (c >> 18)));
      _shown.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      _shown.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      _shown.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  // _shown is already updated, so shownText() works even without a UI text.
  if (_text != nullptr) _text->SetText(_shown);
}
