#pragma once
// Places the glyphs of a UTF-8 text in a box: line breaks, word wrap, alignment on nine anchors
// and line spacing. Works in the font's pixels; buffers are reused so laying out a text of a
// known length again allocates nothing.
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/font.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

struct TextLayoutSettings {
  Vec2 boxSize;  // width and height of the box, origin at its bottom-left corner
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wordWrap = true;
  float lineSpacing = 1;  // multiplies the font's line distance
};

struct PlacedGlyph {
  char32_t codepoint;
  Vec2 pen;  // pen position on the baseline, y up
};

class TextLayout {
 public:
  void Layout(const Font& font, std::string_view text, const TextLayoutSettings& settings);

  // Visible glyphs (spaces and line breaks are not listed).
  const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
  int lineCount() const { return static_cast<int>(_lines.size()); }
  // Width of each line without its trailing spaces.
  float lineWidth(int line) const { return _lines[static_cast<size_t>(line)].width; }
  // Size of the laid-out block: the widest line, and the lines' height.
  Vec2 size() const { return _size; }
  // Left edge of the widest line and top of the first line, in box coordinates.
  Vec2 blockTopLeft() const { return _blockTopLeft; }

  // UTF-8 decoding; malformed bytes become U+FFFD.
  static void Decode(std::string_view text, std::vector<char32_t>& out);

 private:
  struct Line {
    int begin, end;  // codepoint range, trailing spaces excluded
    float width;
  };
  float MeasureRange(const Font& font, int begin, int end) const;
  std::vector<char32_t> _codepoints;
  std::vector<Line> _lines;
  std::vector<PlacedGlyph> _glyphs;
  Vec2 _size;
  Vec2 _blockTopLeft;
};

}  // namespace engine
