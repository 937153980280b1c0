#pragma once
// A UI text: UTF-8, DejaVu Sans regular or bold, a size in canvas units, nine alignments, word
// wrap, line spacing and an optional outline or drop shadow. Setting the same text again costs
// nothing, and a new text that fits the current capacity allocates nothing (counters change
// every frame).
#include <string>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class UIText : public Graphic {
 public:
  enum class Effect { None = 0, Outline = 1, Shadow = 2 };

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);
  FontFace fontFace() const { return _face; }
  void SetFontFace(FontFace face);
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment);
  bool wordWrap() const { return _wordWrap; }
  void SetWordWrap(bool wrap);
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);

  Effect effect() const { return _effect; }
  Color effectColor() const { return _effectColor; }
  // Offset of the shadow, or reach of the outline, in canvas units.
  Vec2 effectDistance() const { return _effectDistance; }
  void SetOutline(Color color, Vec2 distance = {1, -1});
  void SetShadow(Color color, Vec2 distance = {1, -1});
  void ClearEffect();

  // Shrink to fit: a text too big for its rectangle is drawn smaller, down to `minSize` canvas
  // units, then cut short with an ellipsis, so it never spills out of its box (a button's label
  // in a longer language, a long level name). Off by default.
  void SetFitToRect(bool fit, float minSize);
  bool fitToRect() const { return _fit; }
  float minFontSize() const { return _minFontSize; }
  // After fitting, at `pixelScale` screen pixels per canvas unit: the size the text is drawn at
  // (canvas units), and whether what is drawn stays inside the rectangle.
  float FittedFontSize(float pixelScale = 1) const;
  bool FitsRect(float pixelScale = 1) const;
  // Whether even the smallest size was too big, so the text is drawn cut short.
  bool IsCut(float pixelScale = 1) const;

  // Size of the laid-out text in canvas units (wrapped at the rectangle's width).
  Vec2 preferredSize() const;

  // For the renderer: the layout at `pixelScale` screen pixels per canvas unit, refreshed when
  // anything that shapes it changed; nullptr (and no font) when the font is missing.
  const TextLayout* LayoutFor(float pixelScale, const Font** font) const;

 private:
  void Changed();

  std::string _text;
  FontFace _face = FontFace::Regular;
  float _fontSize = 32;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wordWrap = true;
  float _lineSpacing = 1;
  Effect _effect = Effect::None;
  Color _effectColor = Color::Black();
  Vec2 _effectDistance{1, -1};

  bool _fit = false;
  float _minFontSize = 0;

  // Layout cache.
  mutable TextLayout _layout;
  mutable std::string _shortened;  // the text cut with an ellipsis, when even the floor is too big
  mutable int _laidPixelSize = 0;
  mutable bool _laidCut = false;
  mutable unsigned _version = 1;
  mutable unsigned _laidVersion = 0;
  mutable float _laidScale = 0;
  mutable Vec2 _laidBox;
  mutable const Font* _laidFont = nullptr;
  mutable unsigned _laidFontGeneration = 0;
};

}  // namespace engine
