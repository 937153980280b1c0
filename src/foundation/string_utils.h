#pragma once
// Allocation-free formatting into buffers of 16-bit characters; a 0 character ends the text.
// Buffers are spans: pass std::span<char16_t>(pointer, length) for a raw buffer.
#include <span>
#include <string_view>

namespace Zarn {

class StringUtils {
 public:
  // Decimal digits of a non-negative value at the start of `chars`, then a 0 if there is room.
  // A number longer than the buffer leaves its last digits and no 0. Negative values and empty
  // buffers are left alone.
  static void IntToCharArray(int value, std::span<char16_t> chars);
  // The whole buffer: the last digits of a non-negative value, left-padded with '0'.
  static void IntToCharArrayZeroFilled(int value, std::span<char16_t> chars);
  // At most chars.size() - 1 characters of `text`, then a 0. An empty buffer is left alone.
  static void StringToCharArray(std::u16string_view text, std::span<char16_t> chars);
  // The same from UTF-8 text; a character that does not fit whole is not written.
  static void StringToCharArray(std::string_view utf8Text, std::span<char16_t> chars);

  static void Reverse(std::span<char16_t> array);
  // Reverses the inclusive span [startIndex, endIndex]; indices outside the array do nothing.
  static void Reverse(std::span<char16_t> array, int startIndex, int endIndex);
};

}  // namespace Zarn
