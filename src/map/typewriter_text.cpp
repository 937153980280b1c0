#include "map/typewriter_text.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/text_layout.h"
#include "engine/time.h"

namespace {

// Bytes of the first `count` code points of a UTF-8 text.
size_t BytesOfCodepoints(const std::string& text, size_t count) {
  size_t i = 0;
  while (i < text.size() && count > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --count;
  }
  return i;
}

// Where the layout of `text` starts each new line, as byte offsets of the spaces it broke at,
// replaced by line breaks. Lines only break at spaces (a long word stays whole) or at '\n'.
std::string WithExplicitBreaks(const engine::UIText& ui, const std::string& text) {
  const engine::Font* font = nullptr;
  const float scale = ui.transform().lossyScale().y > 0 ? ui.transform().lossyScale().y : 1;
  const engine::TextLayout* layout = ui.LayoutFor(scale, &font);
  if (layout == nullptr || layout->lineCount() <= 1) return text;
  std::string out = text;
  const auto& glyphs = layout->glyphs();
  size_t glyph = 0;
  size_t lastSpace = std::string::npos;
  float lineY = glyphs.empty() ? 0 : glyphs.front().pen.y;
  for (size_t i = 0; i < out.size() && glyph < glyphs.size();) {
    const auto c = static_cast<unsigned char>(out[i]);
    size_t length = 1;
    while (i + length < out.size() && (static_cast<unsigned char>(out[i + length]) & 0xC0) == 0x80) ++length;
    if (c == ' ' || c == '\t') {
      lastSpace = i;
    } else if (c == '\n') {
      lastSpace = std::string::npos;
      if (glyph < glyphs.size()) lineY = glyphs[glyph].pen.y;
    } else {
      if (std::fabs(glyphs[glyph].pen.y - lineY) > 0.5f) {
        if (lastSpace != std::string::npos) out[lastSpace] = '\n';
        lineY = glyphs[glyph].pen.y;
      }
      ++glyph;
    }
    i += length;
  }
  return out;
}

}  // namespace

void TypewriterText::Play(const std::string& fullText) {
  engine::UIText* ui = text.get();
  _time = 0;
  _shownBytes = 0;
  if (ui == nullptr) {
    _broken = fullText;
    _shownBytes = _broken.size();
    return;
  }
  ui->SetText(fullText);
  _broken = WithExplicitBreaks(*ui, fullText);
  Show();
}

void TypewriterText::Skip() {
  _shownBytes = _broken.size();
  Show();
}

void TypewriterText::Clear() {
  _broken.clear();
  _shownBytes = 0;
  if (engine::UIText* ui = text.get()) ui->SetText("");
}

void TypewriterText::Update() { Advance(engine::Time::unscaledDeltaTime()); }

void TypewriterText::Advance(float dt) {
  if (IsFinished()) return;
  _time += dt;
  // A hair over, so a step of exactly one letter is never lost to rounding.
  const auto letters = static_cast<size_t>(_time * charactersPerSecond + 1e-3f);
  const size_t bytes = BytesOfCodepoints(_broken, letters);
  if (bytes == _shownBytes) return;
  _shownBytes = bytes;
  Show();
}

void TypewriterText::Show() {
  if (engine::UIText* ui = text.get()) ui->SetText(std::string_view(_broken).substr(0, _shownBytes));
}
