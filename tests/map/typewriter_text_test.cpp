/*
 * Plays a line into a narrow text box in steps of time, and checks that it grows letter by letter
 * and breaks where the full text would. The typewriter writes into the UIText it is given, so the
 * size of the box and of the font are set before Play, which needs them to find the breaks.
 */
#include "map/typewriter_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"

namespace {

TEST(TypewriterTextTest, RevealsLetterByLetterWithoutAWordJumpingLines) {
  engine::Engine engine;
  engine::GameObject& o = engine::CreateGameObject("Text");
  o.transform().SetIsRect(true);
  o.transform().SetSizeDelta({300, 400});
  auto& text = o.AddComponent<engine::UIText>();
  text.SetFontSize(30);
  auto& typewriter = o.AddComponent<TypewriterText>();
  typewriter.text = &text;
  typewriter.charactersPerSecond = 10;
  const std::string line = "A rather long line of words that must wrap over several lines in a narrow box.";

  typewriter.Play(line);
  const engine::Font* font = nullptr;
  if (text.LayoutFor(1, &font) == nullptr) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(text.text(), "");
  std::string previous;
  while (!typewriter.IsFinished()) {
    // At 10 characters per second, 0.1 seconds is exactly one letter.
    typewriter.Advance(0.1f);
    const std::string& shown = text.text();
    ASSERT_EQ(shown.compare(0, previous.size(), previous), 0) << "the text only grows";
    ASSERT_EQ(shown.size(), previous.size() + 1) << "one letter at a time";
    previous = shown;
  }
  // The line breaks the full text would get are written into it: laying the revealed text out
  // gives as many lines as the original.
  const int lines = text.LayoutFor(1, &font)->lineCount();
  EXPECT_GT(lines, 2);
  // The reference: the same line set at once in a box of the same size and font size.
  engine::UIText& original = engine::CreateGameObject("Original").AddComponent<engine::UIText>();
  original.transform().SetIsRect(true);
  original.transform().SetSizeDelta({300, 400});
  original.SetFontSize(30);
  original.SetText(line);
  EXPECT_EQ(original.LayoutFor(1, &font)->lineCount(), lines);
  std::string flat = text.text();
  // Each break stands in place of a space, so turning them back must give the original line.
  for (char& c : flat) c = c == '\n' ? ' ' : c;
  EXPECT_EQ(flat, line);

  typewriter.Play("Skip me");
  typewriter.Skip();
  EXPECT_EQ(text.text(), "Skip me");
  EXPECT_TRUE(typewriter.IsFinished());
}

}  // namespace
