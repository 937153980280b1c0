/*
 * Checks how a grid of filled cells yields its groups, the runs of filled cells along a row or
 * column, and how finished groups add up to finished lines. Pictures come in as text through
 * FromArt, while Rows and Columns wrap the two group queries so that a result can be compared in
 * one expression. Finished records live in the grid itself, so each test parses a fresh one.
 */
#include "puzzle/grid_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/text_art.h"

namespace {

GridData FromArt(const std::string& art) {
  GridData grid;
  std::string error;
  // EXPECT_TRUE rather than ASSERT_TRUE: the fatal macros return without a value, so they cannot
  // be used in a function that returns a grid.
  EXPECT_TRUE(TextArt::Parse(art, grid, error)) << error;
  return grid;
}

std::vector<Range> Rows(const GridData& grid, int y) {
  std::vector<Range> groups;
  grid.GetHorizontalGroups(y, groups);
  return groups;
}

std::vector<Range> Columns(const GridData& grid, int x) {
  std::vector<Range> groups;
  grid.GetVerticalGroups(x, groups);
  return groups;
}

// Top row first:    y
//   #####           3
//   .....           2
//   ##.#.           1
//   .##.#           0
const char* ART =
    "#####\n"
    ".....\n"
    "##.#.\n"
    ".##.#\n";

TEST(GridDataTest, GroupsOfRowsAndColumnsInOrderOfPosition) {
  GridData grid = FromArt(ART);
  ASSERT_EQ(grid.Size(), engine::Vec2Int(5, 4));
  // A Range ends one past its last cell: in ".##.#" cells 1 and 2 give {1, 3} and cell 4 gives {4,
  // 5}.
  EXPECT_EQ(Rows(grid, 0), (std::vector<Range>{{1, 3}, {4, 5}}));  // ends on the right edge
  EXPECT_EQ(Rows(grid, 1), (std::vector<Range>{{0, 2}, {3, 4}}));
  EXPECT_TRUE(Rows(grid, 2).empty());
  EXPECT_EQ(Rows(grid, 3), (std::vector<Range>{{0, 5}}));  // a full line is one group
  EXPECT_EQ(Columns(grid, 0), (std::vector<Range>{{1, 2}, {3, 4}}));
  EXPECT_EQ(Columns(grid, 1), (std::vector<Range>{{0, 2}, {3, 4}}));
  EXPECT_EQ(Columns(grid, 4), (std::vector<Range>{{0, 1}, {3, 4}}));  // touches the top edge
}

TEST(GridDataTest, GroupListIsClearedBeforeFilling) {
  GridData grid = FromArt(ART);
  std::vector<Range> groups = {{7, 9}};
  grid.GetHorizontalGroups(2, groups);
  EXPECT_TRUE(groups.empty());
}

TEST(GridDataTest, FindGroupUnderACell) {
  GridData grid = FromArt(ART);
  Range found(9, 9);
  EXPECT_EQ(grid.FindHorizontalGroup(4, 0, found), 1);
  EXPECT_EQ(found, Range(4, 5));
  // A miss answers -1 and also resets the range to (0, 0), so the (4, 5) left by the hit before it
  // must be gone.
  EXPECT_EQ(grid.FindHorizontalGroup(0, 0, found), -1);
  EXPECT_EQ(found, Range(0, 0));
  EXPECT_EQ(grid.FindVerticalGroup(1, 1, found), 0);
  EXPECT_EQ(found, Range(0, 2));
  EXPECT_EQ(grid.FindVerticalGroup(1, 2, found), -1);
  EXPECT_EQ(found, Range(0, 0));
}

TEST(GridDataTest, FinishedGroupsAndLines) {
  GridData grid = FromArt(ART);
  EXPECT_TRUE(grid.IsHorizontalLineFinished(2)) << "a line without groups is finished from the start";
  EXPECT_FALSE(grid.IsHorizontalLineFinished(0));

  grid.SetHorizontalGroupFinished(0, Range(1, 3));
  grid.SetHorizontalGroupFinished(0, Range(1, 3));  // recorded once
  EXPECT_TRUE(grid.IsHorizontalGroupFinished(0, Range(1, 3)));
  EXPECT_FALSE(grid.IsHorizontalGroupFinished(0, Range(1, 2)));
  EXPECT_FALSE(grid.IsHorizontalGroupFinished(1, Range(1, 3)));
  // Row 0 has two groups, so a repeated record that counted twice would finish the line here, one
  // group too early.
  EXPECT_FALSE(grid.IsHorizontalLineFinished(0));
  grid.SetHorizontalGroupFinished(0, Range(4, 5));
  EXPECT_TRUE(grid.IsHorizontalLineFinished(0));

  EXPECT_FALSE(grid.IsVerticalLineFinished(4));
  grid.SetVerticalGroupFinished(4, Range(0, 1));
  EXPECT_TRUE(grid.IsVerticalGroupFinished(4, Range(0, 1)));
  grid.SetVerticalGroupFinished(4, Range(3, 4));
  EXPECT_TRUE(grid.IsVerticalLineFinished(4));
}

TEST(GridDataTest, LinesToFindSkipLinesWithoutGroups) {
  GridData grid = FromArt(ART);
  EXPECT_EQ(grid.GetLineToFindCount(), 5 + 3);  // every column has a cell; row 2 is empty
  GridData empty;
  empty.Alloc(3, 2);
  EXPECT_EQ(empty.GetLineToFindCount(), 0);
}

TEST(GridDataTest, AllocResetsCellsAndFinishedRecords) {
  GridData grid = FromArt(ART);
  grid.SetHorizontalGroupFinished(3, Range(0, 5));
  grid.Alloc(2, 3);
  EXPECT_EQ(grid.Size(), engine::Vec2Int(2, 3));
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 3; ++y) EXPECT_FALSE(grid.IsGoodCell(x, y));
  }
  EXPECT_EQ(grid.GetLineToFindCount(), 0);
  // Rows without groups count as finished at once, just as row 2 of ART does.
  for (int y = 0; y < 3; ++y) EXPECT_TRUE(grid.IsHorizontalLineFinished(y));
}

}  // namespace
