#include "level/level_grid_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/text_art.h"

namespace {

GridData FromArt(const std::string& art) {
  GridData grid;
  std::string error;
  EXPECT_TRUE(TextArt::Parse(art, grid, error)) << error;
  return grid;
}

struct Recorder : ILevelGridEvents {
  std::vector<std::string> sounds;
  std::vector<engine::Vec2Int> mistakes;
  std::vector<std::pair<int, int>> rowGroups, columnGroups;  // (line, group index)
  std::vector<int> foundRows, foundColumns;
  int lineReports = 0;
  bool autoFill = false;

  void OnCellRevealed(int, int, CellStatus) override {}
  void OnHorizontalGroupRevealed(int y, int g) override { rowGroups.emplace_back(y, g); }
  void OnVerticalGroupRevealed(int x, int g) override { columnGroups.emplace_back(x, g); }
  void OnMarkSound(const char* e) override { sounds.emplace_back(e); }
  void OnMistake(int x, int y) override { mistakes.emplace_back(x, y); }
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns) override {
    ++lineReports;
    foundRows.insert(foundRows.end(), rows.begin(), rows.end());
    foundColumns.insert(foundColumns.end(), columns.begin(), columns.end());
  }
  bool IsAutoFill() const override { return autoFill; }
};

// Applies one press as the level does: the interaction is chosen from the cell, then applied.
bool Press(LevelGridRules& rules, engine::Vec2Int cell, SelectorInteraction control) {
  return rules.ApplyInteraction(cell, rules.GetGridInteraction(cell, control, false));
}

// y = 1: "#.", y = 0: ".#"
const char* TWO = "#.\n.#\n";

TEST(LevelGridRulesTest, EachControlOnEachMark) {
  struct Case {
    CellStatus before;
    bool solutionFilled;
    SelectorInteraction control;
    CellStatus after;
    bool stops;
    const char* sound;  // nullptr: none
  };
  const Case cases[] = {
      {CellStatus::Blank, true, SelectorInteraction::OK, CellStatus::Filled, false, "DRAW_BLOCK"},
      {CellStatus::Blank, true, SelectorInteraction::Select, CellStatus::Filled, false, "DRAW_BLOCK"},
      {CellStatus::Blank, false, SelectorInteraction::OK, CellStatus::CrossedLocked, true, "DRAW_CROSS"},
      {CellStatus::Blank, true, SelectorInteraction::Cancel, CellStatus::Crossed, false, "DRAW_CROSS"},
      {CellStatus::Crossed, false, SelectorInteraction::OK, CellStatus::Blank, false, "DRAW_CROSS"},
      {CellStatus::Crossed, true, SelectorInteraction::Cancel, CellStatus::Blank, false, "DRAW_CROSS"},
      {CellStatus::Filled, true, SelectorInteraction::OK, CellStatus::Filled, false, nullptr},
      {CellStatus::Filled, true, SelectorInteraction::Cancel, CellStatus::Filled, false, nullptr},
      {CellStatus::CrossedLocked, false, SelectorInteraction::OK, CellStatus::CrossedLocked, false, nullptr},
      {CellStatus::CrossedLocked, false, SelectorInteraction::Cancel, CellStatus::CrossedLocked, false, nullptr},
      {CellStatus::Blank, true, SelectorInteraction::None, CellStatus::Blank, false, nullptr},
  };
  for (const Case& c : cases) {
    Recorder events;
    LevelGridRules rules;
    rules.Setup(FromArt(TWO), &events);
    engine::Vec2Int cell = c.solutionFilled ? engine::Vec2Int{0, 1} : engine::Vec2Int{1, 1};
    rules.SetStatus(cell.x, cell.y, c.before);
    bool stops = Press(rules, cell, c.control);
    std::string label = "before " + std::to_string(static_cast<int>(c.before)) + " control " +
                        std::to_string(static_cast<int>(c.control)) + (c.solutionFilled ? " on a filled cell" : "");
    EXPECT_EQ(rules.GetStatus(cell.x, cell.y), c.after) << label;
    EXPECT_EQ(stops, c.stops) << label;
    EXPECT_EQ(events.sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << label;
    EXPECT_EQ(events.mistakes.size(), c.after == CellStatus::CrossedLocked && c.before == CellStatus::Blank ? 1u : 0u)
        << label;
  }
}

TEST(LevelGridRulesTest, APressKeepsTheInteractionOfItsFirstCell) {
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt("##\n##\n"), &events);
  rules.SetStatus(1, 0, CellStatus::Crossed);
  // Started on a blank cell with the fill control: it fills, and leaves the cross it meets.
  GridInteraction press = rules.GetGridInteraction({0, 0}, SelectorInteraction::OK, false);
  ASSERT_EQ(press, GridInteraction::FillBlank);
  rules.ApplyInteraction({0, 0}, press);
  rules.ApplyInteraction({1, 0}, press);
  EXPECT_EQ(rules.GetStatus(0, 0), CellStatus::Filled);
  EXPECT_EQ(rules.GetStatus(1, 0), CellStatus::Crossed);
}

TEST(LevelGridRulesTest, AnArmedItemReplacesTheTable) {
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt(TWO), &events);
  EXPECT_EQ(rules.GetGridInteraction({0, 0}, SelectorInteraction::OK, true), GridInteraction::UseItem);
  EXPECT_EQ(rules.GetGridInteraction({0, 0}, SelectorInteraction::Cancel, true), GridInteraction::CancelItem);
  EXPECT_EQ(rules.GetGridInteraction({0, 0}, SelectorInteraction::Select, true), GridInteraction::None);
}

// Row "..#.#" (clue 1 1); the four rows above it make every column hold a group, so the
// bottom row is the only one under test.
const char* CLUE_1_1 =
    "#####\n"
    "#####\n"
    "#####\n"
    "#####\n"
    "..#.#\n";

TEST(LevelGridRulesTest, AGroupIsRevealedOnlyWhenTheMarksLeaveItNoOtherPlace) {
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt(CLUE_1_1), &events);
  Press(rules, {2, 0}, SelectorInteraction::OK);
  // Cell 2 could still be the second group with the first at cell 0.
  EXPECT_TRUE(events.rowGroups.empty());

  // The player's own crosses are no evidence.
  Press(rules, {0, 0}, SelectorInteraction::Cancel);
  Press(rules, {1, 0}, SelectorInteraction::Cancel);
  Press(rules, {2, 1}, SelectorInteraction::OK);  // any fill re-checks every line
  EXPECT_TRUE(events.rowGroups.empty());

  // A locked cross is: with cell 0 out, a first group at cell 1 would touch cell 2, so the
  // first group can only be cell 2.
  Press(rules, {0, 0}, SelectorInteraction::OK);  // clears the cross
  Press(rules, {0, 0}, SelectorInteraction::OK);  // a mistake: locked
  EXPECT_EQ(events.rowGroups, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(events.mistakes.size(), 1u);
  EXPECT_FALSE(rules.gridData().IsHorizontalLineFinished(0));

  Press(rules, {4, 0}, SelectorInteraction::OK);
  EXPECT_EQ(events.rowGroups, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
  EXPECT_TRUE(rules.gridData().IsHorizontalLineFinished(0));
}

TEST(LevelGridRulesTest, AFinishedLineMakesItsBlankCellsKnownToTheCrossingLines) {
  // Column 0 is "#.#" bottom to top... read as rows: top "#.", middle "..", bottom "#.".
  // Column 0 holds two groups of 1; row 1 (middle) holds none, so its cells are known at once.
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt("#.\n..\n#.\n"), &events);
  EXPECT_TRUE(rules.IsCellKnown(0, 1));
  EXPECT_TRUE(rules.IsCellKnown(1, 0)) << "column 1 has no group";
  EXPECT_FALSE(rules.IsCellKnown(0, 0));
  Press(rules, {0, 0}, SelectorInteraction::OK);
  EXPECT_EQ(events.columnGroups, (std::vector<std::pair<int, int>>{{0, 0}}));
  Press(rules, {0, 2}, SelectorInteraction::OK);
  EXPECT_EQ(events.columnGroups, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
}

TEST(LevelGridRulesTest, LinesAreFoundOnceAndAFillCompletingARowAndAColumnFindsBoth) {
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt("##\n#.\n"), &events);  // rows: y1 "##", y0 "#."; columns: x0 "##", x1 ".#"
  EXPECT_EQ(rules.numLineToFind(), 4);
  Press(rules, {1, 1}, SelectorInteraction::OK);  // column 1 complete (row 1 not yet)
  EXPECT_EQ(events.foundColumns, std::vector<int>{1});
  EXPECT_TRUE(events.foundRows.empty());
  Press(rules, {0, 0}, SelectorInteraction::OK);  // row 0 complete; column 0 still lacks (0, 1)
  EXPECT_EQ(events.foundRows, std::vector<int>{0});
  Press(rules, {0, 1}, SelectorInteraction::OK);  // row 1 and column 0 with one fill
  EXPECT_EQ(events.foundRows, (std::vector<int>{0, 1}));
  EXPECT_EQ(events.foundColumns, (std::vector<int>{1, 0}));
  EXPECT_EQ(events.lineReports, 3) << "every correct fill reports, found lines or not";
  EXPECT_TRUE(rules.rowsToComplete().empty());
  EXPECT_TRUE(rules.columnsToComplete().empty());
}

TEST(LevelGridRulesTest, AutoFillLocksTheRestOfAFoundLine) {
  // Top row first: ".#", "##". Row 0 = "##" (y 0), row 1 = ".#".
  Recorder events;
  events.autoFill = true;
  LevelGridRules rules;
  rules.Setup(FromArt(".#\n##\n"), &events);
  Press(rules, {1, 1}, SelectorInteraction::OK);  // row 1 found: its empty cell is locked
  EXPECT_EQ(rules.GetStatus(0, 1), CellStatus::CrossedLocked);
  EXPECT_TRUE(events.mistakes.empty()) << "a revealed zone counts no mistake";
  Press(rules, {0, 0}, SelectorInteraction::OK);  // column 0 found through the locked cell
  EXPECT_EQ(events.foundColumns, std::vector<int>{0});
  Press(rules, {1, 0}, SelectorInteraction::OK);
  EXPECT_TRUE(rules.rowsToComplete().empty());
  EXPECT_TRUE(rules.columnsToComplete().empty());
  EXPECT_EQ(events.foundRows.size() + events.foundColumns.size(), 4u) << "each line is found once";
}

TEST(LevelGridRulesTest, RevealZoneShowsTheSolutionWhateverWasMarked) {
  Recorder events;
  LevelGridRules rules;
  rules.Setup(FromArt("#.\n.#\n"), &events);
  rules.SetStatus(0, 1, CellStatus::Crossed);
  rules.RevealZone({0, 0}, {1, 1});
  EXPECT_EQ(rules.GetStatus(0, 1), CellStatus::Filled);
  EXPECT_EQ(rules.GetStatus(1, 1), CellStatus::CrossedLocked);
  EXPECT_EQ(rules.GetStatus(0, 0), CellStatus::CrossedLocked);
  EXPECT_EQ(rules.GetStatus(1, 0), CellStatus::Filled);
  EXPECT_TRUE(events.sounds.empty());
  EXPECT_TRUE(rules.rowsToComplete().empty());
}

}  // namespace
