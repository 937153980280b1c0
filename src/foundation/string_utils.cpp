/*
 * Converts numbers and text into fixed buffers of UTF-16 units, working in place without
 * allocating. The number writers fill digits from the right, and the UTF-8 writer decodes one code
 * point at a time and re-encodes it, stopping before the buffer would overflow.
 */
#include "foundation/string_utils.h"

#include <algorithm>
#include <cstdint>

namespace Zarn {

namespace {

// Counts by dividing: 305 becomes 30, then 3, giving 3. Starting at 1 makes 0 one digit long.
int DigitCount(int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// Writes the last `count` digits of `value` into chars[0..count), most significant first.
void WriteLastDigits(int value, std::span<char16_t> chars, size_t count) {
  // Taking remainders from the right keeps the low digits: 1234 with a count of 3 gives "234".
  // Once the value runs out the remainder is 0, so 42 with a count of 5 gives "00042".
  for (size_t i = count; i > 0; --i) {
    chars[i - 1] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  }
}

// Next code point of UTF-8 text; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + static_cast<size_t>(extra) >= text.size()) {  // cut short
    pos = text.size();
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const uint8_t b = byte(pos + static_cast<size_t>(i));
    if ((b & 0xC0) != 0x80) {
      // Stops on the offending byte rather than past it, so the next call reads it as a possible
      // lead byte.
      pos += static_cast<size_t>(i);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  // Surrogate values are not characters in their own right, and nothing above 0x10FFFF can be
  // encoded in UTF-16.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

}  // namespace

void StringUtils::IntToCharArray(int value, std::span<char16_t> chars) {
  if (value < 0 || chars.empty()) return;
  const size_t digits = static_cast<size_t>(DigitCount(value));
  if (digits > chars.size()) {
    WriteLastDigits(value, chars, chars.size());
    return;
  }
  WriteLastDigits(value, chars, digits);
  // When the digits fill the buffer exactly, no 0 is written, so readers must also stop at the
  // buffer's length.
  if (digits < chars.size()) chars[digits] = 0;
}

void StringUtils::IntToCharArrayZeroFilled(int value, std::span<char16_t> chars) {
  if (value < 0) return;
  WriteLastDigits(value, chars, chars.size());
}

void StringUtils::StringToCharArray(std::u16string_view text, std::span<char16_t> chars) {
  if (chars.empty()) return;
  const size_t count = std::min(text.size(), chars.size() - 1);
  std::copy_n(text.begin(), count, chars.begin());
  chars[count] = 0;
}

void StringUtils::StringToCharArray(std::string_view utf8Text, std::span<char16_t> chars) {
  if (chars.empty()) return;
  // One unit is held back for the closing 0.
  const size_t room = chars.size() - 1;
  size_t written = 0;
  size_t pos = 0;
  while (pos < utf8Text.size()) {
    const char32_t cp = NextCodePoint(utf8Text, pos);
    if (cp < 0x10000) {
      if (written + 1 > room) break;
      chars[written++] = static_cast<char16_t>(cp);
    } else {
      if (written + 2 > room) break;
      // Splits the code point into a surrogate pair: U+1F600 gives v = 0xF600, written as 0xD83D
      // and 0xDE00.
      const char32_t v = cp - 0x10000;
      chars[written++] = static_cast<char16_t>(0xD800 + (v >> 10));
      chars[written++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  chars[written] = 0;
}

void StringUtils::Reverse(std::span<char16_t> array) { std::reverse(array.begin(), array.end()); }

void StringUtils::Reverse(std::span<char16_t> array, int startIndex, int endIndex) {
  if (startIndex < 0 || endIndex < startIndex || static_cast<size_t>(endIndex) >= array.size()) return;
  // std::reverse excludes its end, hence the + 1 for an inclusive endIndex.
  std::reverse(array.begin() + startIndex, array.begin() + endIndex + 1);
}

}  // namespace Zarn
