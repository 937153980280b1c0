/*
 * Drives a grid selector frame by frame with scripted input and checks which cells it reports and
 * where its cursor ends. Three fakes surround it: View maps pointer positions to cells, Input
 * answers from plain fields, and Handler records the reports and can end a gesture by answering
 * true. A test sets the fields for one frame and calls Frame, which runs Update and then clears
 * the input that lasts a single frame. A held button and the pointer position stay until the test
 * changes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "puzzle/grid_selector_pc.h"

namespace {

using Zarn::Direction4;

// Cells of 10 × 10 pixels from the origin.
struct View : IGridView {
  int columns = 8, rows = 8;
  std::vector<engine::Vec2Int> selected;
  void Select(int x, int y) override { selected.emplace_back(x, y); }
  bool GetCellCoords(engine::Vec3 p, engine::Vec2Int& c) const override {
    // The floor matters left of and below the origin: x = -5 gives -1, which is outside, while a
    // plain cast of -0.5 would give 0 and count as the first column.
    c = {static_cast<int>(std::floor(p.x / 10)), static_cast<int>(std::floor(p.y / 10))};
    return IsCoordInside(c);
  }
  void GetCellCoordsConstrained(engine::Vec3 p, engine::Vec2Int& c) const override {
    // The answer can be ignored because c is written even for a point outside the grid; the clamp
    // then pulls it to the nearest edge, so column 9 becomes 7.
    GetCellCoords(p, c);
    c.x = std::clamp(c.x, 0, columns - 1);
    c.y = std::clamp(c.y, 0, rows - 1);
  }
  int GetHorizontalCellCount() const override { return columns; }
  int GetVerticalCellCount() const override { return rows; }
  bool IsCoordInside(engine::Vec2Int c) const override { return c.x >= 0 && c.y >= 0 && c.x < columns && c.y < rows; }
};

struct Report {
  engine::Vec2Int cell;
  SelectorInteraction interaction;
  bool first;
  // Lets a whole vector of reports be compared at once, so the tests check the order and number of
  // reports as well as their content.
  bool operator==(const Report&) const = default;
};

// GoogleTest finds this function through the namespace of Report, so the two must stay together;
// without it a failed comparison would print raw bytes.
void PrintTo(const Report& r, std::ostream* os) {
  *os << "(" << r.cell.x << ", " << r.cell.y << ") " << static_cast<int>(r.interaction) << (r.first ? " first" : "");
}

struct Handler : IGridSelectorHandler {
  std::vector<Report> reports;
  // The default lies outside the grid, so a test that leaves it alone lets its gestures run to
  // their end.
  engine::Vec2Int stopAt{-1, -1};  // answers true on this cell
  bool SelectCell(engine::Vec2Int c, SelectorInteraction i, bool first) override {
    reports.push_back({c, i, first});
    return c == stopAt;
  }
};

// One frame of input at a time: set what is down, held and moving, then Update.
struct Input : IGridSelectorInput {
  bool mouseMode = true, touchMode = false, touchControls = false, touchFill = true;
  bool fillStart = false, fill = false, crossStart = false, cross = false;
  Direction4 padMove = Direction4::None;
  Direction4 keyMove = Direction4::None;
  bool firstMove = true;
  engine::Vec3 pointer;
  // A press sets both flags: down lasts for one frame, while held keeps the drag going until the
  // test clears it.
  bool down[2] = {}, held[2] = {};
  int stoppedDirections = 0;

  bool IsMouseAndKeyboardMode() override { return mouseMode; }
  bool IsTouchMode() override { return touchMode; }
  bool GetActionStart(Action a) override { return a == Action::Fill ? fillStart : crossStart; }
  bool GetAction(Action a) override { return a == Action::Fill ? fill : cross; }
  Direction4 GetMove4DirectionRepeated(bool& first) override {
    first = firstMove;
    return padMove;
  }
  bool GetDirectionRepeated(Direction4 d, bool& first) override {
    first = firstMove;
    return d == keyMove;
  }
  void StopDirectionRepetition(Direction4) override { ++stoppedDirections; }
  void StopMoveRepetition() override {}
  engine::Vec3 GetTouchPos() override { return pointer; }
  bool GetTouchDown(int b) override { return down[b]; }
  bool GetTouch(int b) override { return held[b]; }
  bool IsTouchControls() override { return touchControls; }
  bool IsTouchControlFill() override { return touchFill; }

  // The pointer over the middle of a cell.
  void At(int x, int y) { pointer = {x * 10.0f + 5, y * 10.0f + 5, 0}; }
  void Press(int button, int x, int y) {
    At(x, y);
    down[button] = held[button] = true;
  }
  // Leaves held, pointer and the mode flags as they are. Keys are cleared, so a test that holds an
  // action or a direction must set it again before each frame.
  void Next() {
    fillStart = crossStart = fill = cross = false;
    down[0] = down[1] = false;
    keyMove = padMove = Direction4::None;
    firstMove = true;
  }
};

struct Fixture {
  View view;
  Handler handler;
  Input input;
  // Declared last, so the three fakes it points to are built before it and destroyed after it.
  GridSelector_PC selector{&view, &handler, &input};
  Fixture() { selector.SetInteractable(true); }
  void Frame() {
    // Update has to run before Next, or the selector would see the frame's presses already
    // cleared.
    selector.Update();
    input.Next();
  }
};

TEST(GridSelectorTest, ADragLocksToItsFirstAxisAndReportsEveryCellBetweenOnce) {
  Fixture f;
  f.input.Press(0, 2, 3);
  f.Frame();
  f.input.At(5, 3);  // three cells in one frame
  f.Frame();
  // This point is cell (5, 7), but the locked row turns it into (5, 3), which was reported the
  // frame before, so nothing is added.
  f.input.pointer = {55, 75, 0};  // up to row 7: the drag stays on row 3
  f.Frame();
  f.input.At(4, 3);  // back toward the start: nothing new
  f.Frame();
  f.input.At(0, 3);  // past the start on the other side, nearest first
  f.Frame();
  const SelectorInteraction ok = SelectorInteraction::OK;
  EXPECT_EQ(f.handler.reports, (std::vector<Report>{{{2, 3}, ok, true},
                                                    {{3, 3}, ok, false},
                                                    {{4, 3}, ok, false},
                                                    {{5, 3}, ok, false},
                                                    {{1, 3}, ok, false},
                                                    {{0, 3}, ok, false}}));
  EXPECT_EQ(f.selector.dragDirection(), Zarn::Direction2::Horizontal);
  EXPECT_EQ(f.selector.selection(), engine::Vec2Int(0, 3));

  // A first move that changes the row locks the column, even diagonally.
  f.input.held[0] = false;
  // The selector needs a frame with the button up to see the release; only then does the next
  // press begin a new gesture with a new axis.
  f.Frame();
  f.handler.reports.clear();
  f.input.Press(0, 2, 3);
  f.Frame();
  f.input.At(3, 4);
  f.Frame();
  EXPECT_EQ(f.selector.dragDirection(), Zarn::Direction2::Vertical);
  // The pointer is on (3, 4), but the locked column keeps x at the 2 where the press began.
  EXPECT_EQ(f.handler.reports.back(), (Report{{2, 4}, ok, false}));
}

TEST(GridSelectorTest, TheRightButtonCrossesAndAStoppedDragReportsNoMore) {
  Fixture f;
  f.handler.stopAt = {3, 0};
  f.input.Press(1, 1, 0);
  f.Frame();
  // The walk from column 1 would cover 2 to 6 in this one frame; it breaks off after 3, where the
  // handler answers true.
  f.input.At(6, 0);
  f.Frame();
  const SelectorInteraction cancel = SelectorInteraction::Cancel;
  // The handler ended the gesture at (3, 0): the rest of that frame's walk is not reported, and
  // later cells come with no interaction.
  EXPECT_EQ(f.handler.reports,
            (std::vector<Report>{{{1, 0}, cancel, true}, {{2, 0}, cancel, false}, {{3, 0}, cancel, false}}));
  f.input.At(7, 0);
  f.Frame();
  EXPECT_EQ(f.handler.reports.back().interaction, SelectorInteraction::None);
}

TEST(GridSelectorTest, FingersFollowTheToggleAndActOnlyWithTouchControls) {
  Fixture f;
  f.input.touchMode = true;
  f.input.Press(0, 1, 1);
  f.Frame();
  EXPECT_TRUE(f.handler.reports.empty()) << "pad controls: a finger on the grid does nothing";

  // Lifts the finger and lets a frame pass, so that the next press counts as a new touch under the
  // changed settings.
  f.input.held[0] = false;
  f.Frame();
  f.input.touchControls = true;
  f.input.Press(0, 1, 1);
  f.Frame();
  f.input.held[0] = false;
  f.Frame();
  f.input.touchFill = false;
  f.input.Press(0, 2, 2);
  f.Frame();
  EXPECT_EQ(f.handler.reports, (std::vector<Report>{{{1, 1}, SelectorInteraction::Select, true},
                                                    {{2, 2}, SelectorInteraction::Cancel, true}}));
}

TEST(GridSelectorTest, HeldKeysPaintTheCellsTheCursorReaches) {
  Fixture f;
  f.input.fillStart = f.input.fill = true;
  f.Frame();
  // Only fill is set again, not fillStart, so the cell reached by the move is reported with first
  // = false.
  f.input.fill = true;
  f.input.keyMove = Direction4::Right;
  f.Frame();
  f.input.fill = true;
  f.input.keyMove = Direction4::Right;
  f.input.firstMove = false;
  f.Frame();
  f.input.crossStart = f.input.cross = true;
  f.Frame();
  f.input.cross = true;
  f.input.keyMove = Direction4::Up;
  f.Frame();
  // The cursor still moves from (2, 1) to (2, 2), which the selection check below confirms, though
  // no report is made.
  f.input.keyMove = Direction4::Up;  // moving without an action held paints nothing
  f.Frame();
  const SelectorInteraction ok = SelectorInteraction::OK, cancel = SelectorInteraction::Cancel;
  EXPECT_EQ(f.handler.reports, (std::vector<Report>{{{0, 0}, ok, true},
                                                    {{1, 0}, ok, false},
                                                    {{2, 0}, ok, false},
                                                    {{2, 0}, cancel, true},
                                                    {{2, 1}, cancel, false}}));
  EXPECT_EQ(f.selector.selection(), engine::Vec2Int(2, 2));
}

TEST(GridSelectorTest, APressAtAnEdgeWrapsAndAHeldMoveStopsThere) {
  Fixture f;
  f.input.mouseMode = false;  // the pad
  f.selector.Select(7, 0);
  f.input.padMove = Direction4::Right;
  f.Frame();
  EXPECT_EQ(f.selector.selection(), engine::Vec2Int(0, 0));
  f.selector.Select(7, 0);
  f.input.padMove = Direction4::Right;
  // The same move as above, but as a repeat: the cursor stays on column 7 instead of wrapping to
  // 0.
  f.input.firstMove = false;
  f.Frame();
  EXPECT_EQ(f.selector.selection(), engine::Vec2Int(7, 0));
  // Next has set firstMove back to true, so this counts as a fresh press and wraps from row 0 to
  // row 7.
  f.input.padMove = Direction4::Down;
  f.Frame();
  EXPECT_EQ(f.selector.selection(), engine::Vec2Int(7, 7));
  f.input.Press(0, 1, 1);  // pointers do nothing in pad mode
  f.Frame();
  EXPECT_TRUE(f.handler.reports.empty());
}

TEST(GridSelectorTest, AMistakeStopsTheHeldDirections) {
  Fixture f;
  f.handler.stopAt = {1, 0};
  f.input.fillStart = f.input.fill = true;
  f.Frame();
  f.input.fill = true;
  f.input.keyMove = Direction4::Right;
  f.Frame();
  // The true answer at (1, 0) must stop the repeats, one call for each of the four directions; the
  // report at (0, 0) answered false and stopped none.
  EXPECT_EQ(f.input.stoppedDirections, 4);
  f.selector.SetInteractable(false);
  f.input.fillStart = true;
  f.Frame();
  // The two reports are (0, 0) and (1, 0); the fillStart after the selector was switched off must
  // not add a third.
  EXPECT_EQ(f.handler.reports.size(), 2u) << "not interactable: nothing is read";
}

}  // namespace
