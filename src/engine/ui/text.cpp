/*
 * Turns a text's settings into a glyph layout at a given pixel scale and caches the result.
 * Setters that shape the layout bump a version through Changed, while the effect setters only
 * request a redraw. LayoutFor compares the version, scale, pixel box and font generation with
 * those of its last run and works again only when one differs. The size and fit queries all go
 * through it and share its single cache entry, so asking at another scale replaces the layout.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/redraw.h"

namespace engine {

// Makes the cached layout stale, since LayoutFor compares _version with _laidVersion. They start
// at 1 and 0, so a fresh text never matches.
void UIText::Changed() {
  ++_version;
  Redraw::MarkDirty();
}

void UIText::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text.data(), text.size());
  Changed();
}

void UIText::SetFontFace(FontFace face) {
  if (face == _face) return;
  _face = face;
  Changed();
}

void UIText::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  Changed();
}

void UIText::SetAlignment(TextAnchor alignment) {
  if (alignment == _alignment) return;
  _alignment = alignment;
  Changed();
}

void UIText::SetWordWrap(bool wrap) {
  if (wrap == _wordWrap) return;
  _wordWrap = wrap;
  Changed();
}

void UIText::SetLineSpacing(float spacing) {
  if (spacing == _lineSpacing) return;
  _lineSpacing = spacing;
  Changed();
}

// Outline and shadow share one color and distance, so the later call replaces the earlier effect.
void UIText::SetOutline(Color color, Vec2 distance) {
  _effect = Effect::Outline;
  _effectColor = color;
  _effectDistance = distance;
  Redraw::MarkDirty();
}

void UIText::SetShadow(Color color, Vec2 distance) {
  _effect = Effect::Shadow;
  _effectColor = color;
  _effectDistance = distance;
  Redraw::MarkDirty();
}

void UIText::ClearEffect() {
  if (_effect == Effect::None) return;
  _effect = Effect::None;
  Redraw::MarkDirty();
}

void UIText::SetFitToRect(bool fit, float minSize) {
  if (fit == _fit && minSize == _minFontSize) return;
  _fit = fit;
  _minFontSize = minSize;
  Changed();
}

namespace {

// The lead byte tells the length and each further byte carries six bits. U+00E9 takes the two-byte
// branch: 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29, giving C3 A9.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Half a pixel of slack: glyph advances are fractional.
bool Inside(const TextLayout& layout, Vec2 box) {
  return layout.size().x <= box.x + 0.5f && layout.size().y <= box.y + 0.5f;
}

}  // namespace

const TextLayout* UIText::LayoutFor(float pixelScale, const Font** font) const {
  // Written as negations so that NaN is rejected along with zero and negative values.
  if (!(pixelScale > 0) || !(_fontSize > 0)) {
    *font = nullptr;
    return nullptr;
  }
  Rect r = transform().isRect() ? transform().rect() : Rect();
  Vec2 box{r.width * pixelScale, r.height * pixelScale};
  // A missing font is cached too: a hit then returns nullptr without asking Fonts again until one
  // of these keys changes.
  if (_laidVersion == _version && _laidScale == pixelScale && _laidBox == box &&
      _laidFontGeneration == Fonts::generation()) {
    *font = _laidFont;
    return _laidFont != nullptr ? &_layout : nullptr;
  }
  _laidVersion = _version;
  _laidScale = pixelScale;
  _laidBox = box;
  _laidFontGeneration = Fonts::generation();
  TextLayoutSettings settings;
  settings.boxSize = box;
  settings.anchor = _alignment;
  settings.wordWrap = _wordWrap;
  settings.lineSpacing = _lineSpacing;
  // Each attempt overwrites the same members, so they describe the last size tried, not
  // necessarily the best one.
  auto layOut = [&](int pixelSize, std::string_view text) {
    _laidPixelSize = pixelSize;
    _laidFont = Fonts::Get(_face, pixelSize);
    if (_laidFont != nullptr) _layout.Layout(*_laidFont, text, settings);
    return _laidFont != nullptr;
  };

  int pixelSize = static_cast<int>(std::lround(_fontSize * pixelScale));
  _laidCut = false;
  bool laid = layOut(pixelSize, _text);
  if (laid && _fit && !_text.empty() && !Inside(_layout, box)) {
    // At least one pixel, and never above the normal size even when the minimum is set larger than
    // it.
    const int floor = std::max(1, static_cast<int>(std::lround(std::min(_minFontSize, _fontSize) * pixelScale)));
    // The largest size that fits: a binary search, so a handful of sizes are tried (and opened).
    int low = floor, high = pixelSize - 1, best = -1;
    // With floor 10, full size 20 and 13 the largest that fits, this tries 14, 11, 12 and 13.
    while (laid && low <= high) {
      const int middle = (low + high) / 2;
      laid = layOut(middle, _text);
      if (laid && Inside(_layout, box)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    pixelSize = best >= 0 ? best : floor;
    // The search can end on a size that failed; the chosen one is then laid out again.
    if (laid && _laidPixelSize != pixelSize) laid = layOut(pixelSize, _text);
    if (laid && best < 0) {
      // Even the floor is too big: keep as much as fits, then an ellipsis.
      _laidCut = true;
      std::vector<char32_t> codepoints;
      TextLayout::Decode(_text, codepoints);
      // Tries lengths from one code point short down to zero. The last attempt is the ellipsis
      // alone, which stays even if it does not fit.
      for (size_t keep = codepoints.size(); keep-- > 0;) {
        // Blanks before the cut are dropped: "Play now" kept to five code points becomes "Play…".
        size_t end = keep;
        while (end > 0 && (codepoints[end - 1] == U' ' || codepoints[end - 1] == 0xA0)) --end;
        _shortened.clear();
        for (size_t i = 0; i < end; ++i) AppendUtf8(codepoints[i], _shortened);
        _shortened += "\u2026";
        laid = layOut(pixelSize, _shortened);
        if (!laid || Inside(_layout, box)) break;
      }
    }
  }
  *font = _laidFont;
  return laid ? &_layout : nullptr;
}

bool UIText::IsCut(float pixelScale) const {
  const Font* font = nullptr;
  // LayoutFor must run first, because it refreshes _laidCut.
  return LayoutFor(pixelScale, &font) != nullptr && _laidCut;
}

float UIText::FittedFontSize(float pixelScale) const {
  const Font* font = nullptr;
  if (LayoutFor(pixelScale, &font) == nullptr) return 0;
  // Sizes are whole pixels, so 15 units at scale 1.5 round from 22.5 to 23 pixels and come back as
  // about 15.33.
  return static_cast<float>(_laidPixelSize) / pixelScale;
}

bool UIText::FitsRect(float pixelScale) const {
  const Font* font = nullptr;
  const TextLayout* layout = LayoutFor(pixelScale, &font);
  // Without a layout nothing can spill, so that counts as fitting. _laidBox is in pixels, like the
  // layout's size.
  return layout == nullptr || Inside(*layout, _laidBox);
}

Vec2 UIText::preferredSize() const {
  const Font* font = nullptr;
  // At scale 1 a pixel is a canvas unit, so no conversion is needed. With fitting on, this
  // measures the shrunk or cut text.
  const TextLayout* layout = LayoutFor(1, &font);
  return layout != nullptr ? layout->size() : Vec2();
}

}  // namespace engine
