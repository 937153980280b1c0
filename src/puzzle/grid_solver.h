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
};

const char* ToString(GridSolver::Verdict verdict);
