/*
 * Checks how sprites come into being: parsed from rows of characters with a palette, cut from an
 * image, or fetched by name from the library. Parsing and cutting both end in a sprite whose
 * rectangle, border and pixels per unit must agree with its image. Bad pixel art gives null and
 * one logged error, while bad cutting settings are corrected silently in the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace {

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::Sprite;
using Json = nlohmann::ordered_json;

// With scale 2 each art pixel becomes a 2 × 2 block, so 3 × 2 characters give 6 × 4 pixels. Border
// and pixels per unit are written in art pixels and double too: 1 becomes 2, and 3 becomes 6. The
// size in units therefore does not depend on the scale.
TEST(RenderSpriteTest, PixelArtRowsStartAtTheTopAndNumbersCountArtPixels) {
  Json record = Json::parse(R"({
    "palette": {"r": "#ff0000", "b": "#0000ff", ".": "#00000000"},
    "rows": ["r..", "..b"],
    "pixelsPerUnit": 3, "pivot": [0, 1], "border": [1, 0, 1, 0], "scale": 2
  })");
  auto sprite = Sprite::ParsePixelArt(record, "Sprites/test.json", "Sprites/test");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->image().width(), 6);
  EXPECT_EQ(sprite->image().height(), 4);
  // Top-left art pixel is red, bottom-right blue; y counts from the bottom.
  EXPECT_EQ(sprite->image().GetPixel(0, 3), Color(1, 0, 0, 1));
  EXPECT_EQ(sprite->image().GetPixel(1, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(sprite->image().GetPixel(5, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(sprite->image().GetPixel(2, 0).a, 0.0f);
  EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 6, 4));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 6.0f);
  EXPECT_EQ(sprite->size(), engine::Vec2(1, 4.0f / 6.0f));
  EXPECT_EQ(sprite->pivot(), engine::Vec2(0, 1));
  EXPECT_EQ(sprite->border(), (engine::SpriteBorder{2, 0, 2, 0}));
  EXPECT_EQ(sprite->filter(), engine::FilterMode::Point);
  // Pivot (0, 1) is the top-left corner, so the sprite hangs below its origin: y runs from -4/6 to
  // 0.
  EXPECT_EQ(sprite->bounds(), engine::Rect(0, -4.0f / 6.0f, 1, 4.0f / 6.0f));
}

TEST(RenderSpriteTest, MalformedPixelArtLogsAnErrorNamingTheFile) {
  struct Case {
    const char* record;
    const char* reason;
  };
  // Rows and characters are numbered for people, from 1. The "ab" and "white" records also leave
  // 'a' without a usable colour, but the palette is checked first, so its error is the one
  // reported.
  const Case cases[] = {
      {R"({"rows": ["a"]})", "no palette"},
      {R"({"palette": {"a": "#ffffff"}})", "no rows"},
      {R"({"palette": {"ab": "#ffffff"}, "rows": ["a"]})", "palette key \"ab\" is not one character"},
      {R"({"palette": {"a": "white"}, "rows": ["a"]})", "bad colour for 'a'"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["aa", "a"]})", "row 2 has 1 characters, expected 2"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["ax"]})", "unknown character 'x' in row 1"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["a"], "scale": 0})", "scale must be 1 to 16"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["a"], "border": [1, 2]})",
       "border must be four numbers (left, bottom, right, top)"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["a"], "pivot": "middle"})", "pivot must be two numbers"},
      {R"({"palette": {"a": "#ffffff"}, "rows": ["a"], "pixelsPerUnit": 0})", "pixelsPerUnit must be above 0"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the errors of earlier records out of the count.
    LogCapture log;
    EXPECT_EQ(Sprite::ParsePixelArt(Json::parse(c.record), "Sprites/bad.json"), nullptr) << c.record;
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Invalid pixel art Sprites/bad.json: ") + c.reason), 1)
        << c.record << (log.lines().empty() ? "" : " logged: " + log.lines()[0].text);
  }
}

// The 20 × 20 rectangle at (4, 1) is clipped to the 6 × 3 pixels left in a 10 × 4 image. The left
// border of 8 is cut to that width of 6, which leaves 0 for the right one, and the negative top
// border becomes 0. A negative pixels per unit falls back to the default.
TEST(RenderSpriteTest, CreateClipsTheRectangleAndKeepsBordersInside) {
  engine::SpriteSettings settings;
  settings.pixelsPerUnit = -3;
  settings.border = {8, 1, 8, -2};
  auto sprite = Sprite::Create(std::make_shared<const engine::Image>(10, 4), {4, 1, 20, 20}, settings);
  EXPECT_EQ(sprite->rect(), engine::Rect(4, 1, 6, 3));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), engine::SpriteSettings::kDefaultPixelsPerUnit);
  EXPECT_EQ(sprite->border(), (engine::SpriteBorder{6, 1, 0, 0}));
  EXPECT_NE(sprite->id(), Sprite::Create(engine::Image(1, 1))->id());
}

TEST(RenderSpriteTest, LibrarySharesSpritesAndNamesMissingOnes) {
  auto frame = engine::SpriteLibrary::Get("Sprites/Samples/frame");
  ASSERT_NE(frame, nullptr);
  // Compares pointers: asking again must return the same sprite, not an equal copy.
  EXPECT_EQ(engine::SpriteLibrary::Get("Sprites/Samples/frame"), frame);
  EXPECT_EQ(frame->border(), (engine::SpriteBorder{2, 2, 2, 2}));
  EXPECT_EQ(frame->rect(), engine::Rect(0, 0, 6, 6));

  LogCapture log;
  EXPECT_EQ(engine::SpriteLibrary::Get("Sprites/Samples/nothing_here"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Sprite \"Sprites/Samples/nothing_here\" not found."), 1);
}

}  // namespace
