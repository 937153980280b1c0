#include "engine/ui/text.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/redraw.h"

namespace engine {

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

const TextLayout* UIText::LayoutFor(float pixelScale, const Font** font) const {
  if (!(pixelScale > 0) || !(_fontSize > 0)) {
    *font = nullptr;
    return nullptr;
  }
  Rect r = transform().isRect() ? transform().rect() : Rect();
  Vec2 box{r.width * pixelScale, r.height * pixelScale};
  if (_laidVersion == _version && _laidScale == pixelScale && _laidBox == box &&
      _laidFontGeneration == Fonts::generation()) {
    *font = _laidFont;
    return _laidFont != nullptr ? &_layout : nullptr;
  }
  _laidVersion = _version;
  _laidScale = pixelScale;
  _laidBox = box;
  _laidFontGeneration = Fonts::generation();
  _laidFont = Fonts::Get(_face, static_cast<int>(std::lround(_fontSize * pixelScale)));
  *font = _laidFont;
  if (_laidFont == nullptr) return nullptr;
  TextLayoutSettings settings;
  settings.boxSize = box;
  settings.anchor = _alignment;
  settings.wordWrap = _wordWrap;
  settings.lineSpacing = _lineSpacing;
  _layout.Layout(*_laidFont, _text, settings);
  return &_layout;
}

Vec2 UIText::preferredSize() const {
  const Font* font = nullptr;
  const TextLayout* layout = LayoutFor(1, &font);
  return layout != nullptr ? layout->size() : Vec2();
}

}  // namespace engine
