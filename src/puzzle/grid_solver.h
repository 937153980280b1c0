#pragma once
// Solves a nonogram from its clues to prove that a level has exactly one solution: line solving
// to a fixpoint first (what a player can deduce line by line), then, if cells remain, a search
// that guesses a cell and propagates, stopping at the second solution found.
#include <vector>

#include "puzzle/array_2d.h"
#include "puzzle/grid_data.h"

struct GridClues {
  int width = 0;
  int height = 0;
  std::vector<std::vector<int>> rows;     // rows[y]: group sizes from the left
  std::vector<std::vector<int>> columns;  // columns[x]: group sizes from the bottom

  static GridClues FromGrid(const GridData& grid);
};

class GridSolver {
 public:
  enum class Verdict { Unique, Multiple, NoSolution, Unsupported, GaveUp };

  struct Result {
    Verdict verdict = Verdict::NoSolution;
    // Passes over the changed rows and columns that decided at least one cell, before the first
    // guess (or to the end when no guess was needed).
    int sweeps = 0;
    // Cells guessed during the search; 0 when line solving alone solved the grid.
    int guesses = 0;
    Array2D<bool> solution;  // the first solution found (filled cells)
    Array2D<bool> other;     // a second solution when the verdict is Multiple
  };

  // maxGuesses bounds the search; past it the verdict is GaveUp.
  static Result Solve(const GridClues& clues, int maxGuesses = 200000);

  // One cell decided while solving the way a person does.
  struct Step {
    int x = 0;
    int y = 0;
    bool filled = false;
    // The pass (from 1) of line solving that decided it; the counting of Result::sweeps.
    int sweep = 0;
    // Cells of the lines read since the previous step, the line that decided this one included:
    // lines that turn out to decide nothing are read too.
    int cellsRead = 0;
    // Line solving had stalled: the cell was set from the solution, as a player proves a cell by
    // contradiction, and line solving went on from there.
    bool proven = false;
  };

  // Every cell of the grid in the order line solving decides it (rows bottom to top, then
  // columns left to right, pass after pass). `solution` (cells filled) settles the cells line
  // solving cannot; empty when the clues contradict each other or lead to another solution.
  static std::vector<Step> SolvingOrder(const GridClues& clues, const Array2D<bool>& solution);
};

const char* ToString(GridSolver::Verdict verdict);
