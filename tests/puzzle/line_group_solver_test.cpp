/*
 * Checks whether a group of filled cells on a partly marked line is settled, meaning that the clue
 * and the marks leave it no other place. The solver answers this in two ways, a fast one and a
 * full enumeration of placements, and the tests hold them to each other. Named cases fix the
 * expected answers first, then a long random run uses the enumeration as the reference. Smaller
 * tests cover the search steps and the text drawing. Solver objects keep state between calls, so
 * several tests reuse one deliberately.
 */
#include "puzzle/line_group_solver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// A line written as text: '#' known filled, 'x' known empty, '.' undecided.
PlayerLineMask MaskOf(const std::string& line) {
  PlayerLineMask mask;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#') mask.SetFilled(static_cast<int>(i));
    if (line[i] == 'x') mask.SetEmpty(static_cast<int>(i));
  }
  return mask;
}

// The group is written as {first cell, number of cells}, and groupIndex is its claimed place in
// the clue. The two may disagree: some cases ask about a group under the wrong index or with a
// length the clue does not have.
struct Case {
  const char* name;
  std::vector<int> clue;
  int lineLength;
  std::string marks;
  LineGroup group;
  int groupIndex;
  bool finished;
};

class LineGroupSolverCaseTest : public testing::TestWithParam<Case> {};

TEST_P(LineGroupSolverCaseTest, FastAndEnumerationGiveTheExpectedAnswer) {
  const Case& c = GetParam();
  LineGroupSolver solver;
  const PlayerLineMask mask = MaskOf(c.marks);
  EXPECT_EQ(solver.IsGroupFinishedByEnumeration(c.group, c.groupIndex, c.lineLength, c.clue, mask), c.finished);
  EXPECT_EQ(solver.IsGroupFinished(c.group, c.groupIndex, c.lineLength, c.clue, mask), c.finished);
}

// The unmarked cases turn on spare room. Clue 2 1 needs 2 + 1 + 1 = 4 cells, so on four cells the
// 1 can only sit at 3 and is finished, while on five cells the 2 may start at 0 or 1 and is not.
// The last argument names each case; GoogleTest wants these names unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LineGroupSolverCaseTest,
                         testing::Values(
                             // Clue 1 1 on 5 cells, only cell 0 filled: the first group can only start at 0.
                             Case{"FirstGroupPinnedByAFilledCell", {1, 1}, 5, "#....", {0, 1}, 0, true},
                             Case{"SecondGroupStillFree", {1, 1}, 5, "#....", {2, 1}, 1, false},
                             // Cell 2 could be either group of clue 1 1.
                             Case{"FilledCellThatAnotherGroupCouldTake", {1, 1}, 5, "..#..", {2, 1}, 0, false},
                             Case{"EmptyClueNeverCompletes", {}, 5, "xxxxx", {0, 1}, 0, false},
                             Case{"ClueTooLongForTheLine", {3, 2}, 5, "###.#", {0, 3}, 0, false},
                             Case{"MarksContradictingEveryPlacement", {3}, 3, "#x#", {0, 3}, 0, false},
                             Case{"EveryCellDecided", {2, 1, 3}, 10, "x##x#xx###", {4, 1}, 1, true},
                             Case{"EveryCellDecidedLastGroup", {2, 1, 3}, 10, "x##x#xx###", {7, 3}, 2, true},
                             Case{"EmptyMaskWithAnExactFit", {2, 1}, 4, "....", {3, 1}, 1, true},
                             Case{"EmptyMaskWithRoomToSpare", {2, 1}, 5, "....", {0, 2}, 0, false},
                             Case{"FilledCellsBeforeTheGroupPullItLeft", {2}, 5, ".##..", {1, 2}, 0, true},
                             Case{"SolutionElsewhereThanTheMarksAllow", {2}, 5, "#....", {1, 2}, 0, false},
                             Case{"LengthDifferentFromTheClue", {2, 1}, 4, "##x#", {0, 1}, 0, false},
                             Case{"IndexOutsideTheClue", {2, 1}, 4, "##x#", {3, 1}, 2, false},
                             Case{"GroupGivenUnderAnotherIndex", {1, 1}, 3, "#x#", {2, 1}, 0, false},
                             Case{"KnownEmptyCellsPinAGroup", {1, 2}, 7, "x#x##xx", {3, 2}, 1, true},
                             Case{"FullLengthLine", {32}, 32, "################################", {0, 32}, 0, true},
                             Case{"NineOnesOnThirtyTwoAllDecided",
                                  {1, 1, 1, 1, 1, 1, 1, 1, 1},
                                  32,
                                  "#x#x#x#x#x#x#x#x#xxxxxxxxxxxxxxx",
                                  {8, 1},
                                  4,
                                  true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LineGroupSolverTest, MaxIndicesLeaveRoomForLaterGroups) {
  std::vector<int> result = {99};
  LineGroupSolver::ComputeMaxIndices({2, 1, 3}, 10, result);
  // Worked from the right end: the 3 starts at 10 - 3 = 7 at the latest, the 1 at 7 - 1 - 1 = 5 to
  // leave a gap, and the 2 at 5 - 1 - 2 = 2. The results are appended, so the 99 stays in front.
  EXPECT_EQ(result, (std::vector<int>{99, 2, 5, 7}));
}

TEST(LineGroupSolverTest, ThePublicSearchStepsAreSafeOnAFreshSolverAndAfterTheClueIsGone) {
  LineGroupSolver fresh;
  EXPECT_FALSE(fresh.CheckAllCombinaison());
  EXPECT_FALSE(fresh.BuildCombinaisons(0, 0));

  LineGroupSolver solver;
  PlayerLineMask mask;
  {
    std::vector<int> sizes{2, 1};  // gone before the search is re-run
    // Clue 2 1 fills the four cells exactly, so the 2 must start at 0 even though nothing is
    // marked.
    EXPECT_TRUE(solver.IsGroupFinishedByEnumeration(LineGroup(0, 2), 0, 4, sizes, mask));
  }
  std::vector<int> other(64, 9);  // reuses the freed memory with other numbers, if the allocator likes
  EXPECT_TRUE(solver.CheckAllCombinaison()) << "the search re-runs on its own copy of the clue";
  EXPECT_FALSE(solver.BuildCombinaisons(5, 0)) << "a group index outside the clue";
  EXPECT_FALSE(solver.BuildCombinaisons(-1, 0));
}

TEST(LineGroupSolverTest, PrintCombinaisonDrawsTheCells) {
  EXPECT_EQ(LineGroupSolver::FormatCombinaison({LineGroup(1, 2)}, 5), "|_|X|X|_|_|");
  // Must exist before the print, since it can only count lines logged while it is there.
  engine::LogCapture log;
  LineGroupSolver::PrintCombinaison({LineGroup(0, 1), LineGroup(2, 2)}, 4);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "|X|_|X|X|"), 1);
  EXPECT_TRUE(LineGroupSolver::AnyGroupContains({LineGroup(2, 2)}, 3));
  // Two cells from 2 cover 2 and 3; cell 4 is the first one past the group.
  EXPECT_FALSE(LineGroupSolver::AnyGroupContains({LineGroup(2, 2)}, 4));
}

// The fast answer must be the enumeration's on any input: random solutions, clues and marks,
// including wrong marks, cells marked both ways, bits past the line's end, clues from a longer
// line, and groups asked under the wrong index. One solver serves every call, so a stale reuse
// of the previous line's summary would show too.
TEST(LineGroupSolverTest, FastAnswerAgreesWithTheEnumeration) {
  // A fixed seed makes a failing round come up again on the next run with the same standard
  // library.
  std::mt19937 rng(20240611);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

  LineGroupSolver solver;
  int finished = 0;
  int notFinished = 0;
  int finishedOnLongLines = 0;
  int emptyClues = 0;
  int cluesTooLong = 0;
  for (int round = 0; round < 150000; ++round) {
    // Lengths above 20 get 15 percent of the rounds for themselves, and finishedOnLongLines checks
    // below that they also gave positive answers.
    const int length = chance(0.15) ? pick(21, 32) : pick(1, 20);
    // A solution line and its groups.
    const double density = std::uniform_real_distribution<double>(0.2, 0.85)(rng);
    std::vector<bool> cells(static_cast<size_t>(length));
    // The elements of a vector<bool> are proxy objects, which a plain auto& could not bind to.
    for (auto&& cell : cells) cell = chance(density);
    std::vector<LineGroup> groups;
    for (int i = 0; i < length; ++i) {
      // A group opens with count 0 on a filled cell whose left neighbour is empty, and the next
      // line then counts that cell too, so the order matters. For ".##.#" this gives (1, 2) and
      // (4, 1).
      if (cells[static_cast<size_t>(i)] && (i == 0 || !cells[static_cast<size_t>(i - 1)])) groups.emplace_back(i, 0);
      if (cells[static_cast<size_t>(i)]) ++groups.back().count;
    }
    std::vector<int> clue;
    for (const LineGroup& g : groups) clue.push_back(g.count);
    // Marks: a share of the truth, sometimes with wrong or doubled bits.
    PlayerLineMask mask;
    const double known = std::uniform_real_distribution<double>(0.0, 0.95)(rng);
    const bool noisy = chance(0.2);
    for (int i = 0; i < length; ++i) {
      if (chance(known)) {
        // The != flips the true value, so one in ten marks of a noisy line is wrong.
        const bool filled = cells[static_cast<size_t>(i)] != (noisy && chance(0.1));
        filled ? mask.SetFilled(i) : mask.SetEmpty(i);
      }
      if (noisy && chance(0.03)) {
        mask.SetFilled(i);
        mask.SetEmpty(i);
      }
    }
    if (chance(0.1)) {
      for (int i = length; i < 32; ++i) {
        if (chance(0.5)) mask.SetFilled(i);
        if (chance(0.5)) mask.SetEmpty(i);
      }
    }
    const int checkedLength = chance(0.05) ? pick(0, length) : length;  // sometimes too short
    // The shortest line that holds the clue is its sizes plus one gap between neighbours: 2 1 3
    // needs 6 + 2 = 8. An empty clue gives -1, which is why cluesTooLong tests for that case
    // first.
    int minimumLength = static_cast<int>(clue.size()) - 1;
    for (int size : clue) minimumLength += size;
    if (clue.empty()) ++emptyClues;
    if (!clue.empty() && checkedLength < minimumLength) ++cluesTooLong;

    auto check = [&](LineGroup group, int index) {
      // Both calls go to the same solver with the same arguments, so the fast answer must also
      // hold right after an enumeration has changed the solver's state.
      const bool expected = solver.IsGroupFinishedByEnumeration(group, index, checkedLength, clue, mask);
      const bool fast = solver.IsGroupFinished(group, index, checkedLength, clue, mask);
      // A fatal failure leaves only this lambda, not the test; the check at the end of the round
      // stops the loop, which would otherwise run on and flood the output.
      ASSERT_EQ(fast, expected) << "length " << checkedLength << " group (" << group.index << ", " << group.count
                                << ") index " << index << " filled " << mask.filledCellsBits << " empty "
                                << mask.emptyCellsBits << " clue size " << clue.size();
      if (expected) {
        ++finished;
        if (checkedLength > 20) ++finishedOnLongLines;
      } else {
        ++notFinished;
      }
    };
    // Every group of the line, as the level checks them, then one odd question.
    for (size_t g = 0; g < groups.size(); ++g) check(groups[g], static_cast<int>(g));
    if (!groups.empty()) {
      const LineGroup& g = groups[static_cast<size_t>(pick(0, static_cast<int>(groups.size()) - 1))];
      // The index runs from -1 to the size of the clue, so both values just outside it come up, as
      // well as wrong and sometimes right ones inside.
      check(g, pick(-1, static_cast<int>(groups.size())));
    } else {
      // Without groups there is nothing real to ask about, so a made-up single cell is tried
      // against the empty clue.
      check(LineGroup(pick(0, length - 1), 1), 0);
    }
    if (testing::Test::HasFatalFailure()) return;
  }
  // Both answers must have come up often, or the comparison proved little.
  EXPECT_GT(finished, 10000);
  // Random marks could drift towards one answer if the shares above are changed; these floors
  // would then fail instead of letting the comparison lose its worth unnoticed.
  EXPECT_GT(notFinished, 10000);
  EXPECT_GT(finishedOnLongLines, 200);
  EXPECT_GT(emptyClues, 100);
  EXPECT_GT(cluesTooLong, 100);
}

}  // namespace
