/*
 * Decodes UTF-8 into code points, splits them into lines, then places each visible glyph on a
 * baseline. Lines are index ranges into the decoded text, so the three buffers belong to the same
 * Layout call and are refilled together. Breaking has to finish before placing starts, since
 * vertical alignment needs the line count and horizontal alignment the line widths.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; }

// Anchors are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives the right
// edge and 5 / 3 = 1 the middle.
float HorizontalFactor(TextAnchor a) {
  switch (static_cast<int>(a) % 3) {
    case 0:
      return 0;
    case 1:
      return 0.5f;
    default:
      return 1;
  }
}

float VerticalFactor(TextAnchor a) {  // 1 = top of the box, 0 = bottom
  switch (static_cast<int>(a) / 3) {
    case 0:
      return 1;
    case 1:
      return 0.5f;
    default:
      return 0;
  }
}

}  // namespace

void TextLayout::Decode(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    // The default for a byte that starts no complete sequence: one U+FFFD, then decoding resumes
    // at the next byte.
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6 && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
      // For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
      cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
      len = 2;
      // Overlong forms are refused: C1 81 would decode to 0x41, which fits in one byte.
      if (cp < 0x80) cp = 0xFFFD;
    } else if ((c >> 4) == 0xE && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80) {
      cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
      len = 3;
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if ((c >> 3) == 0x1E && i + 3 < n && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80 &&
               (s[i + 3] & 0xC0) == 0x80) {
      cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    out.push_back(cp);
    i += len;
  }
}

float TextLayout::MeasureRange(const Font& font, int begin, int end) const {
  float width = 0;
  char32_t previous = 0;
  for (int k = begin; k < end; ++k) {
    char32_t c = _codepoints[static_cast<size_t>(k)];
    width += font.Advance(c) + font.Kerning(previous, c);
    previous = c;
  }
  return width;
}

void TextLayout::Layout(const Font& font, std::string_view text, const TextLayoutSettings& settings) {
  Decode(text, _codepoints);
  _lines.clear();
  _glyphs.clear();
  const int count = static_cast<int>(_codepoints.size());
  const float maxWidth = settings.boxSize.x;

  // Break into lines: at line feeds, and with word wrap before a word that would overflow.
  int begin = 0;
  // Each pass yields one line; `next` is where the following one starts, or -1 at the end. Empty
  // text still yields one empty line, so _lines.size() - 1 below cannot wrap around.
  for (;;) {
    float width = 0;
    char32_t previous = 0;
    int lastBreak = -1;  // first space after the last word, where the line may end
    int end = count;
    int next = -1;
    for (int i = begin; i < count; ++i) {
      char32_t c = _codepoints[static_cast<size_t>(i)];
      if (c == U'\n') {
        end = i;
        next = i + 1;
        break;
      }
      float advance = font.Advance(c) + font.Kerning(previous, c);
      if (IsSpace(c)) {
        if (i > begin && !IsSpace(previous)) lastBreak = i;
      } else if (settings.wordWrap && lastBreak >= 0 && width + advance > maxWidth) {
        // Steps back to the space before the word; the next pass measures the word again from its
        // start.
        end = lastBreak;
        next = lastBreak;
        while (next < count && IsSpace(_codepoints[static_cast<size_t>(next)])) ++next;
        break;
      }
      width += advance;
      previous = c;
    }
    int trimmed = end;
    while (trimmed > begin && IsSpace(_codepoints[static_cast<size_t>(trimmed - 1)])) --trimmed;
    // Measured afresh because `width` may include trailing spaces or part of the word carried
    // over.
    _lines.push_back({begin, trimmed, MeasureRange(font, begin, trimmed)});
    if (next < 0) break;
    begin = next;
  }

  // Place the lines: upper anchors put the block's top at the box's top, lower ones its bottom
  // at the box's bottom, middle ones centre it.
  const float lineHeight = font.lineSkip() * settings.lineSpacing;
  const float fontHeight = font.ascent() - font.descent();
  const float blockHeight = fontHeight + lineHeight * static_cast<float>(_lines.size() - 1);
  float widest = 0;
  for (const Line& line : _lines) widest = std::max(widest, line.width);
  _size = {widest, blockHeight};

  const float h = HorizontalFactor(settings.anchor);
  const float v = VerticalFactor(settings.anchor);
  // Heights run upwards: for a box of 100 and a block of 34, the top lies at 100 (upper), 67
  // (middle) or 34 (lower).
  const float blockTop =
      v == 1 ? settings.boxSize.y : (v == 0 ? blockHeight : (settings.boxSize.y + blockHeight) * 0.5f);
  _blockTopLeft = {(maxWidth - widest) * h, blockTop};

  float baseline = blockTop - font.ascent();
  for (const Line& line : _lines) {
    // A line wider than the box goes negative: 60 in a box of 50, centred, starts at -5 and
    // overhangs both sides equally.
    float x = (maxWidth - line.width) * h;
    char32_t previous = 0;
    for (int k = line.begin; k < line.end; ++k) {
      char32_t c = _codepoints[static_cast<size_t>(k)];
      // Kerning before the glyph and advance after it, the same sum as MeasureRange, so lines end
      // where they were measured to.
      x += font.Kerning(previous, c);
      if (!IsSpace(c)) _glyphs.push_back({c, {x, baseline}});
      x += font.Advance(c);
      previous = c;
    }
    baseline -= lineHeight;
  }
}

}  // namespace engine
