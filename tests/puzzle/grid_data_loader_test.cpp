/*
 * Checks the ways a puzzle grid is loaded: from red values, from a picture, from lines of text and
 * from a file. Loaded grids are turned back into text art, so a whole grid is compared at once.
 * The input starts with the bottom row while the art prints the top row first, so expected art
 * appears upside down next to its source. Bad input must give a partial or empty grid and a logged
 * error.
 */
#include "puzzle/grid_data_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "puzzle/text_art.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Rows of the grid as text art (top row first), for comparing whole grids at once.
std::string Art(const GridData& grid) { return TextArt::Write(grid); }

TEST(GridDataLoaderTest, RedBelowHalfIsFilledAndRowsGoBottomUp) {
  // 3 x 2, bottom row first: 0.0 0.5 0.49 / 1.0 0.2 0.7
  const std::vector<float> red = {0.0f, 0.5f, 0.49f, 1.0f, 0.2f, 0.7f};
  // The limit itself is empty: 0.49 is filled and 0.5 is not. The first three values become the
  // last line of the art.
  GridData grid = GridDataLoader::LoadFromRed(3, 2, red);
  EXPECT_EQ(Art(grid),
            ".#.\n"
            "#.#\n");
}

TEST(GridDataLoaderTest, PictureOnlyLooksAtRed) {
  engine::Image image(4, 1, engine::Color::White());
  image.SetPixel(0, 0, engine::Color(1, 0, 0, 1));  // pure red: empty
  image.SetPixel(1, 0, engine::Color(0, 0, 1, 1));  // pure blue: filled
  image.SetPixel(2, 0, engine::Color(0, 0, 0, 0));  // transparent black: filled
  image.SetPixel(3, 0, engine::Color::Black());
  GridData grid = GridDataLoader::Load(image);
  // Alpha plays no part, and neither do green and blue: the three pixels with red 0 are filled.
  EXPECT_EQ(Art(grid), ".###\n");
}

TEST(GridDataLoaderTest, PictureRowZeroIsTheBottomRow) {
  engine::Image image(2, 3, engine::Color::White());
  image.SetPixel(0, 0, engine::Color::Black());
  image.SetPixel(1, 2, engine::Color::Black());
  GridData grid = GridDataLoader::Load(image);
  // The pixel at y 0 ends up in the last line of the art, the one at y 2 in the first.
  EXPECT_TRUE(grid.IsGoodCell(0, 0));
  EXPECT_TRUE(grid.IsGoodCell(1, 2));
  EXPECT_EQ(Art(grid),
            ".#\n"
            "..\n"
            "#.\n");
}

struct TextCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  std::vector<std::string> lines;
  int width;
  int height;
  const char* art;  // expected cells, top row first
  // Errors expected over the whole read, from ReadLine and Finish together.
  int invalidFormatErrors;
};

class TextGridReaderTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextGridReaderTest, ReadsAsTheTableSays) {
  const TextCase& c = GetParam();
  LogCapture log;
  TextGridReader reader;
  for (const std::string& line : c.lines) {
    // The reader returns false when it wants no more lines; Finish still gives the grid as read so
    // far.
    if (!reader.ReadLine(line)) break;
  }
  GridData grid = reader.Finish();
  EXPECT_EQ(grid.width, c.width);
  EXPECT_EQ(grid.height, c.height);
  EXPECT_EQ(Art(grid), c.art);
  EXPECT_EQ(log.Count(LogLevel::Error, "Invalid format"), c.invalidFormatErrors);
  // Counts errors of any text, so an unexpected second kind of error fails the case too.
  EXPECT_EQ(log.Count(LogLevel::Error), c.invalidFormatErrors);
}

// A text holds a title, a blank line, "width height", a blank line, then rows from the bottom up,
// split at single spaces. Rows are trimmed but the size line is not, so "3 2 " is refused. "#  #"
// splits into "#", "" and "#", giving "#.#". A row of the wrong length keeps its first cells and
// ends reading: in the 3 x 3 case "# ." gives "#.." and the top row stays empty. A text that ends
// before its size line is reported by Finish, since a title and a blank line are valid so far.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextGridReaderTest,
    testing::Values(
        TextCase{"Valid", {"title", "", "3 2", "", "# . #", ". # ."}, 3, 2, ".#.\n#.#\n", 0},
        TextCase{
            "LinesAfterTheRowsAreIgnored", {"t", "", "2 1", "", "# #", "garbage line", "# # # #"}, 2, 1, "##\n", 0},
        TextCase{"RowsAreTrimmedOfSpaces", {"t", "", "2 2", "", "  # .  ", " . #"}, 2, 2, ".#\n#.\n", 0},
        TextCase{"OnlyAHashIsFilled", {"t", "", "4 1", "", "0 . x ##"}, 4, 1, "....\n", 0},
        TextCase{"DoubleSpaceMakesAnEmptyToken", {"t", "", "3 1", "", "#  #"}, 3, 1, "#.#\n", 0},
        TextCase{"MissingRowsStayEmpty", {"t", "", "2 3", "", "# #"}, 2, 3, "..\n..\n##\n", 0},
        TextCase{"SizeLineWithTrailingSpace", {"t", "", "3 2 ", "", "# . #", ". # ."}, 0, 0, "", 1},
        TextCase{"SizeLineWithDoubleSpace", {"t", "", "3  2", "", "# . #"}, 0, 0, "", 1},
        TextCase{"SizeLineWithLeadingSpace", {"t", "", " 3 2", "", "# . #"}, 0, 0, "", 1},
        TextCase{"SizeLineWithOneField", {"t", "", "3", "", "# . #"}, 0, 0, "", 1},
        TextCase{"SizeFieldNotANumberKeepsTheOther", {"t", "", "3 x", "", "# . #"}, 3, 0, "", 1},
        TextCase{"NoNumberAtAll", {"t", "", "w h", "", "#"}, 0, 0, "", 1},
        TextCase{"NegativeSizeIsRefused", {"t", "", "-3 2", "", "# . #"}, 0, 0, "", 1},
        TextCase{"HugeSizeIsRefused", {"t", "", "100000 100000"}, 0, 0, "", 1},
        TextCase{"RowWithTooFewTokensStopsReading",
                 {"t", "", "3 3", "", "# # #", "# .", "# # #"},
                 3,
                 3,
                 "...\n"
                 "#..\n"
                 "###\n",
                 1},
        TextCase{"RowWithTooManyTokensKeepsTheFirstW", {"t", "", "2 2", "", "# # #", "# #"}, 2, 2, "..\n##\n", 1},
        TextCase{"TextEndingBeforeItsSizeLine", {"only a title", ""}, 0, 0, "", 1}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class GridFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is a global setting, so it is saved here and restored in TearDown for tests that
    // run later.
    _previous = engine::Storage::StreamingAssetsFolder();
    engine::Storage::SetStreamingAssetsFolder(std::string(GRIDBOUND_TEST_DATA_DIR) + "/puzzle/StreamingAssets");
  }
  void TearDown() override { engine::Storage::SetStreamingAssetsFolder(_previous); }
  std::string _previous;
};

TEST_F(GridFileTest, ReadsAFileWithMixedLineEndings) {
  LogCapture log;
  GridData grid = GridDataLoader::Load("Grids/mixed_line_endings.txt");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // A carriage return left on a row would make its last token differ from "#", and that cell would
  // come out empty.
  EXPECT_EQ(Art(grid),
            "#...#\n"
            ".#.#.\n"
            "..#..\n");
}

TEST_F(GridFileTest, MissingFileLogsItsNameAndGivesAnEmptyGrid) {
  LogCapture log;
  GridData grid = GridDataLoader::Load("Grids/no_such_grid.txt");
  EXPECT_EQ(grid.Size(), engine::Vec2Int(0, 0));
  // The message holds the full path, the folder joined to the requested name, so the log shows
  // where the loader looked.
  const std::string expected =
      "Could not read the grid file " + engine::Storage::StreamingAssetsFolder() + "/Grids/no_such_grid.txt.";
  EXPECT_EQ(log.Count(LogLevel::Error, expected), 1);
}

TEST_F(GridFileTest, PathLeavingTheFolderIsRefused) {
  LogCapture log;
  // This path leads back to the file the first test reads, so the refusal comes from the ".." in
  // the path and not from a missing file.
  GridData grid = GridDataLoader::Load("../StreamingAssets/Grids/mixed_line_endings.txt");
  EXPECT_EQ(grid.Size(), engine::Vec2Int(0, 0));
  EXPECT_EQ(log.Count(LogLevel::Error, "Refused grid file path \"../StreamingAssets/Grids/mixed_line_endings.txt\"."),
            1);
}

}  // namespace
