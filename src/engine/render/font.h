#pragma once
// Text faces (DejaVu Sans regular and bold) at given pixel sizes. Measuring needs only the font
// library, not a renderer; the renderer rasterises glyphs from the same fonts.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

enum class FontFace { Regular = 0, Bold = 1 };

class Font {
 public:
  Font(void* ttfFont, FontFace face, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  FontFace face() const { return _face; }
  int pixelSize() const { return _pixelSize; }
  // In pixels: ascent above the baseline, descent below it (negative), the distance between
  // baselines of consecutive lines.
  float ascent() const { return _ascent; }
  float descent() const { return _descent; }
  float lineSkip() const { return _lineSkip; }
  bool HasGlyph(char32_t codepoint) const;
  float Advance(char32_t codepoint) const;
  float Kerning(char32_t previous, char32_t codepoint) const;
  // The library's font handle, for the renderer.
  void* handle() const { return _ttf; }

 private:
  void* _ttf;
  FontFace _face;
  int _pixelSize;
  float _ascent = 0, _descent = 0, _lineSkip = 0;
  mutable float _latinAdvance[256];
  mutable std::unordered_map<char32_t, float> _otherAdvance;
};

class Fonts {
 public:
  static constexpr int kMaxPixelSize = 512;

  // The face at that size (clamped to 1..kMaxPixelSize), opened on first use; nullptr when the
  // font files cannot be found (one error line per face, then texts draw nothing).
  static Font* Get(FontFace face, int pixelSize);
  // The font file used for a face ("" when missing). Looked up once with fontconfig, then in
  // the usual install folder.
  static const std::string& FileOf(FontFace face);
  // Closes every font (the App calls it before shutting the font library down).
  static void Shutdown();
  // Changes when fonts are closed: holders of a Font pointer ask again.
  static unsigned generation();
};

}  // namespace engine
