/*
 * Checks that text art parses into a grid and writes back in a tidy form, and that bad input gives
 * an exact error.
 */
#include "puzzle/text_art.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextArtTest, TopLineIsTheTopRow) {
  GridData grid;
  std::string error;
  ASSERT_TRUE(TextArt::Parse("; a comment\r\n#..\n\n  .#. \n", grid, error)) << error;
  EXPECT_EQ(grid.Size(), engine::Vec2Int(3, 2));
  // The first row has the highest y: of the two rows, "#.." is y 1 and ".#." is y 0.
  EXPECT_TRUE(grid.IsGoodCell(0, 1));
  EXPECT_TRUE(grid.IsGoodCell(1, 0));
  EXPECT_FALSE(grid.IsGoodCell(0, 0));
  EXPECT_EQ(TextArt::Write(grid), "#..\n.#.\n");
}

TEST(TextArtTest, MalformedTextNamesTheLine) {
  struct Bad {
    const char* text;
    const char* error;
  };
  const Bad cases[] = {
      {"#.\n#x\n", "line 2: unexpected character 'x' (use '#' and '.')"},
      {"#.\n\n#..\n", "line 3: 3 cells, the first row has 2"},
      {"; only comments\n\n", "no rows"},
  };
  for (const Bad& c : cases) {
    GridData grid;
    std::string error;
    EXPECT_FALSE(TextArt::Parse(c.text, grid, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
