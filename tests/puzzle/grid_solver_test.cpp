/*
 * Checks the solver that rebuilds pictures from their row and column clues and says whether a clue
 * set has one solution, several or none. Most tests go in a circle: a drawn picture becomes clues,
 * the clues are solved, and the result is turned back into text or clues to be compared with the
 * start. The solving order is tested against the picture it should reveal. The last test replaces
 * chosen examples with two complete sets of small pictures, where the right verdict can be
 * counted.
 */
#include "puzzle/grid_solver.h"

#include <gtest/gtest.h>

#include <map>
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

std::string ArtOf(const Array2D<bool>& cells) {
  GridData grid;
  grid.Alloc(cells.width(), cells.height());
  for (int x = 0; x < cells.width(); ++x) {
    for (int y = 0; y < cells.height(); ++y) grid.cells.Set(x, y, cells(x, y));
  }
  return TextArt::Write(grid);
}

// Makes the clues usable as a map key. The separators keep different clues apart: {1, 1} gives
// "1,1,|" and {11} gives "11,|", and an empty line still leaves its "|". The size is not part of
// the key, so compare only pictures of the same width and height.
std::string Signature(const GridClues& clues) {
  std::string text;
  for (const auto& line : clues.rows) {
    for (int size : line) text += std::to_string(size) + ",";
    text += "|";
  }
  for (const auto& line : clues.columns) {
    for (int size : line) text += std::to_string(size) + ",";
    text += "|";
  }
  return text;
}

// Bit i is cell (i % width, i / width): at width 4, bit 6 is x = 2, y = 1. The picture must fit
// the 32 bits, as a shift by 32 or more is undefined.
GridData GridFromBits(int width, int height, uint32_t bits) {
  GridData grid;
  grid.Alloc(width, height);
  for (int i = 0; i < width * height; ++i) grid.cells.Set(i % width, i / width, (bits >> i) & 1u);
  return grid;
}

TEST(GridSolverTest, LineSolvablePictureNeedsNoGuess) {
  const std::string art =
      "#...#\n"
      "#...#\n"
      "#####\n"
      "#...#\n"
      "#...#\n";
  GridSolver::Result result = GridSolver::Solve(GridClues::FromGrid(FromArt(art)));
  EXPECT_EQ(result.verdict, GridSolver::Verdict::Unique);
  EXPECT_EQ(result.guesses, 0);
  EXPECT_GE(result.sweeps, 1);
  EXPECT_EQ(ArtOf(result.solution), art);
}

TEST(GridSolverTest, UniqueGridThatLineSolvingAloneCannotFinish) {
  const std::string art =
      "...##\n"
      "#..#.\n"
      ".#.##\n"
      ".#.#.\n"
      "#..##\n";
  GridSolver::Result result = GridSolver::Solve(GridClues::FromGrid(FromArt(art)));
  EXPECT_EQ(result.verdict, GridSolver::Verdict::Unique);
  EXPECT_GT(result.guesses, 0);
  EXPECT_EQ(ArtOf(result.solution), art);
}

// The order a player solving line by line decides the cells in: each cell once, as the picture
// has it, in the checker's number of sweeps; where line solving stalls, cells are proven.
TEST(GridSolverTest, SolvingOrderDecidesEveryCellOnceInTheCheckersSweeps) {
  const struct {
    const char* art;
    bool stalls;
    int readBeforeFirstStep;
  } cases[] = {
      // The two bottom rows decide nothing: the first cell comes from the third row read.
      {"#...#\n#...#\n#####\n#...#\n#...#\n", false, 15},
      {"...##\n#..#.\n.#.##\n.#.#.\n#..##\n", true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.art);
    const GridData grid = FromArt(c.art);
    const GridClues clues = GridClues::FromGrid(grid);
    const std::vector<GridSolver::Step> steps = GridSolver::SolvingOrder(clues, grid.cells);
    // Fatal on purpose of the code below: front() and back() need a step to exist. With 25 steps
    // counted here, the tally in seen then shows that no cell is repeated or left out.
    ASSERT_EQ(steps.size(), 25u);
    Array2D<int> seen(5, 5);
    int proven = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
      const GridSolver::Step& step = steps[i];
      seen.Set(step.x, step.y, seen(step.x, step.y) + 1);
      EXPECT_EQ(step.filled, grid.IsGoodCell(step.x, step.y)) << step.x << ", " << step.y;
      if (i > 0) {
        EXPECT_GE(step.sweep, steps[i - 1].sweep);
      }
      proven += step.proven ? 1 : 0;
    }
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 5; ++y) EXPECT_EQ(seen(x, y), 1) << x << ", " << y;
    }
    // In the second picture row 0 has clue 1 2, which takes four of the five cells: the 2 covers
    // cells 2-3 or 3-4, so cell 3 is certain after reading just five cells.
    EXPECT_EQ(steps.front().cellsRead, c.readBeforeFirstStep);
    if (c.stalls) {
      EXPECT_GT(proven, 0);
    } else {
      EXPECT_EQ(proven, 0);
      EXPECT_EQ(steps.back().sweep, GridSolver::Solve(clues).sweeps);
    }
  }
}

TEST(GridSolverTest, SolvingOrderIsEmptyForASolutionTheCluesDeny) {
  const GridData grid = FromArt("#.\n.#\n");
  // Its row clues are 2 and nothing, while the clues of the diagonal ask for 1 in both rows.
  GridData other = FromArt("##\n..\n");
  EXPECT_TRUE(GridSolver::SolvingOrder(GridClues::FromGrid(grid), other.cells).empty());
}

TEST(GridSolverTest, AmbiguousGridGivesTwoDifferentSolutions) {
  // Both diagonals of a 2 x 2 grid have one cell in each row and column, so they share their
  // clues.
  GridSolver::Result result = GridSolver::Solve(GridClues::FromGrid(FromArt("#.\n.#\n")));
  EXPECT_EQ(result.verdict, GridSolver::Verdict::Multiple);
  EXPECT_NE(ArtOf(result.solution), ArtOf(result.other));
}

TEST(GridSolverTest, ContradictoryCluesHaveNoSolution) {
  GridClues clues;
  clues.width = 2;
  clues.height = 1;
  // The row wants both cells filled, but the second column allows none.
  clues.rows = {{2}};
  clues.columns = {{1}, {}};
  EXPECT_EQ(GridSolver::Solve(clues).verdict, GridSolver::Verdict::NoSolution);
}

TEST(GridSolverTest, LinesLongerThanTheMasksAreUnsupported) {
  GridData grid;
  // An empty grid would have exactly one solution, so the verdict can only come from the width of
  // 33; the height of 2 is no obstacle.
  grid.Alloc(33, 2);
  EXPECT_EQ(GridSolver::Solve(GridClues::FromGrid(grid)).verdict, GridSolver::Verdict::Unsupported);
}

// Every 4 x 4 and 5 x 3 picture: the verdict must match a count of all pictures sharing its clues.
TEST(GridSolverTest, VerdictMatchesAnExhaustiveCount) {
  const int sizes[][2] = {{4, 4}, {5, 3}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    const uint32_t count = 1u << (w * h);
    std::map<std::string, int> solutions;
    // The first pass must be complete before any verdict is checked, since a picture's partners
    // may come later in the count: 65536 pictures for 4 x 4 and 32768 for 5 x 3.
    for (uint32_t bits = 0; bits < count; ++bits) ++solutions[Signature(GridClues::FromGrid(GridFromBits(w, h, bits)))];
    int unique = 0;
    for (uint32_t bits = 0; bits < count; ++bits) {
      const GridClues clues = GridClues::FromGrid(GridFromBits(w, h, bits));
      const int expected = solutions[Signature(clues)];
      GridSolver::Result result = GridSolver::Solve(clues);
      // NoSolution is never expected, because these clues were taken from a real picture.
      ASSERT_EQ(result.verdict, expected == 1 ? GridSolver::Verdict::Unique : GridSolver::Verdict::Multiple)
          << w << "x" << h << " picture " << bits;
      GridData found;
      found.Alloc(w, h);
      for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) found.cells.Set(x, y, result.solution(x, y));
      }
      // Compares clues rather than cells: where several pictures share the clues, the solver may
      // return a different one from the picture they came from.
      ASSERT_EQ(Signature(GridClues::FromGrid(found)), Signature(clues));
      if (expected == 1) ++unique;
      if (expected > 1) {
        for (int x = 0; x < w; ++x) {
          for (int y = 0; y < h; ++y) found.cells.Set(x, y, result.other(x, y));
        }
        ASSERT_EQ(Signature(GridClues::FromGrid(found)), Signature(clues));
        ASSERT_NE(ArtOf(result.other), ArtOf(result.solution));
      }
    }
    // Guards against a loop that passes while hardly ever testing the Unique verdict.
    EXPECT_GT(unique, 100);
  }
}

}  // namespace
