/*
 * Checks the way from a UTF-8 string to placed glyphs: decoding into code points, breaking into
 * lines, anchoring the block in its box, and the text component on top. Expected positions are
 * computed from the font's own metrics rather than fixed pixel numbers. Pen positions are
 * baselines with y growing upwards, so later lines have smaller y. The component tests need a live
 * engine and a canvas before the text is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/redraw.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using engine::Font;
using engine::FontFace;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutSettings;

const Font& Regular() {
  const Font* font = engine::Fonts::Get(FontFace::Regular, 40);
  EXPECT_NE(font, nullptr) << "DejaVu Sans is needed (fonts-dejavu-core)";
  return *font;
}

// A malformed byte gives one replacement character and decoding goes on behind it. The sequence
// cut short holds two bytes of three and gives two replacements, one per byte. The second result
// also shows that Decode empties the output vector first.
TEST(RenderTextTest, DecodesUtf8AndReplacesMalformedBytes) {
  std::vector<char32_t> out;
  TextLayout::Decode("N\xC2\xB0 \xC3\xA9t\xC3\xA9\xFF", out);
  EXPECT_EQ(out, (std::vector<char32_t>{U'N', 0xB0, U' ', 0xE9, U't', 0xE9, 0xFFFD}));
  TextLayout::Decode("\xE2\x82", out);  // cut short
  EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD, 0xFFFD}));
}

TEST(RenderTextTest, FrenchAccentsAndTheNumeroSignHaveGlyphs) {
  const Font& font = Regular();
  std::vector<char32_t> text;
  TextLayout::Decode("éèêàçôûï°ÉÀÇ", text);
  for (char32_t c : text) {
    EXPECT_TRUE(font.HasGlyph(c)) << static_cast<unsigned>(c);
    EXPECT_GT(font.Advance(c), 0) << static_cast<unsigned>(c);
  }
  TextLayout layout;
  layout.Layout(font, "Niveau N°12 : réussi", {{2000, 100}});
  ASSERT_EQ(layout.glyphs().size(), 17u);  // spaces are not glyphs
  // Without spaces "NiveauN" fills glyphs 0 to 6, so the degree sign is 7. After "12:" and "r" the
  // accented letter is 12.
  EXPECT_EQ(layout.glyphs()[7].codepoint, 0xB0u);
  EXPECT_EQ(layout.glyphs()[12].codepoint, 0xE9u);
  EXPECT_GT(layout.glyphs()[12].pen.x, layout.glyphs()[11].pen.x);
}

TEST(RenderTextTest, WordWrapBreaksAtSpacesWithinTheWidth) {
  const Font& font = Regular();
  const float word = font.Advance(U'a') * 4;  // "aaaa"
  TextLayout layout;
  layout.Layout(font, "aaaa aaaa aaaa", {{word * 2.5f, 500}, TextAnchor::UpperLeft, true});
  ASSERT_EQ(layout.lineCount(), 2);
  EXPECT_GT(layout.lineWidth(0), word * 2);
  EXPECT_LE(layout.lineWidth(0), word * 2.5f);
  EXPECT_FLOAT_EQ(layout.lineWidth(1), word);
  // Second line starts at the left edge, one line distance lower.
  const auto& g = layout.glyphs();
  // Three words of four letters make 12 glyphs, so glyph 8 opens the second line.
  ASSERT_EQ(g.size(), 12u);
  EXPECT_FLOAT_EQ(g[8].pen.x, 0);
  EXPECT_FLOAT_EQ(g[0].pen.y - g[8].pen.y, font.lineSkip());

  layout.Layout(font, "aaaa aaaa aaaa", {{word * 2.5f, 500}, TextAnchor::UpperLeft, false});
  EXPECT_EQ(layout.lineCount(), 1);
  // A newline breaks the line even with word wrap off; the last setting multiplies the line
  // distance.
  layout.Layout(font, "aaaa\naaaa", {{1000, 500}, TextAnchor::UpperLeft, false, 1.5f});
  ASSERT_EQ(layout.lineCount(), 2);
  EXPECT_FLOAT_EQ(layout.glyphs()[0].pen.y - layout.glyphs()[4].pen.y, font.lineSkip() * 1.5f);
  // A word longer than the line stays whole.
  layout.Layout(font, "aaaaaaaaaaaa", {{word, 500}, TextAnchor::UpperLeft, true});
  EXPECT_EQ(layout.lineCount(), 1);
}

TEST(RenderTextTest, AnchorsPlaceTheBlockInTheBox) {
  const Font& font = Regular();
  const engine::Vec2 box{600, 300};
  TextLayout layout;
  struct Case {
    TextAnchor anchor;
    float left;  // of the line, in box coordinates
    float top;   // of the block
  };
  // This first layout only measures the block; its size does not depend on the anchor.
  layout.Layout(font, "Abc", {box});
  const float w = layout.size().x;
  const float h = layout.size().y;
  // For the middle anchor the top is half the box plus half the block: 150 + h / 2. For the lower
  // anchors the block stands on the bottom edge, so its top is h.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 300},
      {TextAnchor::UpperCenter, (600 - w) / 2, 300},
      {TextAnchor::MiddleRight, 600 - w, (300 + h) / 2},
      {TextAnchor::LowerCenter, (600 - w) / 2, h},
      {TextAnchor::LowerRight, 600 - w, h},
  };
  for (const Case& c : cases) {
    layout.Layout(font, "Abc", {box, c.anchor});
    EXPECT_FLOAT_EQ(layout.glyphs()[0].pen.x, c.left) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.glyphs()[0].pen.y, c.top - font.ascent()) << static_cast<int>(c.anchor);
  }
  // Descent is negative below the baseline, so subtracting it adds to the height.
  EXPECT_FLOAT_EQ(h, font.ascent() - font.descent());
}

TEST(RenderTextTest, SettingTextSkipsWorkWhenUnchangedAndReusesItsBuffer) {
  engine::Engine engine;
  auto& canvas = engine::CreateGameObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& text = canvas.CreateChild("t").AddComponent<engine::UIText>();
  text.SetText("Score: 12345");
  // Kept only for comparing addresses. The later text has 9 characters against 12 here, so it fits
  // into the same storage.
  const char* buffer = text.text().data();
  const auto capacity = text.text().capacity();

  // Read after the first SetText, so only the calls below can move it.
  const auto version = engine::Redraw::version();
  text.SetText(std::string("Score: 12345"));
  EXPECT_EQ(engine::Redraw::version(), version);

  text.SetText("Score: 99");
  EXPECT_GT(engine::Redraw::version(), version);
  EXPECT_EQ(text.text(), "Score: 99");
  EXPECT_EQ(text.text().data(), buffer);
  EXPECT_EQ(text.text().capacity(), capacity);
}

TEST(RenderTextTest, PreferredSizeIsMeasuredInCanvasUnits) {
  engine::Engine engine;
  auto& canvas = engine::CreateGameObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& text = canvas.CreateChild("t").AddComponent<engine::UIText>();
  text.transform().SetSizeDelta({1000, 200});
  text.SetFontSize(40);
  text.SetText("été");
  const Font& font = Regular();
  EXPECT_FLOAT_EQ(text.preferredSize().x,
                  font.Advance(0xE9) * 2 + font.Advance(U't') + font.Kerning(0xE9, U't') + font.Kerning(U't', 0xE9));
  text.SetFontFace(FontFace::Bold);
  EXPECT_GT(text.preferredSize().x, 0);
}

TEST(RenderTextTest, AFittingTextShrinksToItsBoxThenEndsInAnEllipsis) {
  engine::Engine engine;
  auto& canvas = engine::CreateGameObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& text = canvas.CreateChild("t").AddComponent<engine::UIText>();
  text.SetFontSize(40);
  text.SetWordWrap(false);
  text.SetText("The Winged Boot  (10\u00d710)");
  // Wide enough for the whole text at size 40, so the width measured next is the natural one.
  text.transform().SetSizeDelta({2000, 60});
  const float natural = text.preferredSize().x;
  text.SetFitToRect(true, 24);
  EXPECT_FLOAT_EQ(text.FittedFontSize(), 40) << "a text that fits keeps its size";

  struct Case {
    float width;
    bool shrinks, cut;
  };
  // Width shrinks roughly with the font size. At 0.8 of the natural width a size near 32 fits,
  // above the minimum of 24. At 0.3 it would take about 12, so the text stops shrinking at the
  // minimum or above and is cut.
  for (Case c : {Case{natural * 0.8f, true, false}, Case{natural * 0.3f, true, true}}) {
    text.transform().SetSizeDelta({c.width, 60});
    EXPECT_TRUE(text.FitsRect()) << c.width;
    EXPECT_LT(text.FittedFontSize(), 40) << c.width;
    EXPECT_GE(text.FittedFontSize(), 24) << c.width;
    EXPECT_EQ(text.IsCut(), c.cut) << c.width;
    const engine::Font* font = nullptr;
    const engine::TextLayout* layout = text.LayoutFor(1, &font);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->glyphs().back().codepoint == 0x2026, c.cut) << "the ellipsis closes a cut text";
  }
  // Bigger steps down than needed would waste room: one pixel more no longer fits.
  text.transform().SetSizeDelta({natural * 0.8f, 60});
  const float fitted = text.FittedFontSize();
  text.SetFitToRect(false, 24);
  // Fitting is switched off so that the larger size is measured as it is. It must overflow by more
  // than half a unit, which allows for rounding in the fit.
  text.SetFontSize(fitted + 1);
  EXPECT_GT(text.preferredSize().x, natural * 0.8f + 0.5f);
  EXPECT_EQ(text.text(), "The Winged Boot  (10\u00d710)") << "fitting never changes the text itself";
}

}  // namespace
