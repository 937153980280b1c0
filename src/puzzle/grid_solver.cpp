/*
 * Decides whether a nonogram's clues have one solution, several or none, and lists the order in
 * which its cells can be deduced. Solve and SolvingOrder each build a short-lived Search, and both
 * rest on Propagate, which re-solves only lines marked dirty and lets each newly decided cell
 * dirty the line crossing it. Solve then lets Explore guess on copies of the Knowledge until two
 * solutions are recorded or the budget is spent. SolvingOrder never guesses: where Propagate
 * stalls, it takes one cell from the given solution and continues. Sizes must be validated before
 * a Search is built, because lines are 32-bit masks in fixed arrays.
 */
#include "puzzle/grid_solver.h"

#include <bit>
#include <cstdint>

#include "puzzle/line_placements.h"

namespace {

constexpr int MAX = LinePlacements::MAX_LENGTH;

// What is known of every cell, kept both by row (bit x) and by column (bit y).
struct Knowledge {
  // The row and column masks hold the same facts twice, so that either kind of line can be handed
  // to SolveLine without gathering bits. Change them only through SetFilled and SetEmpty, which
  // keep both in step. Cell (3, 1) is bit 3 of rowFilled[1], value 8, and bit 1 of
  // columnFilled[3], value 2.
  uint32_t rowFilled[MAX] = {};
  uint32_t rowEmpty[MAX] = {};
  uint32_t columnFilled[MAX] = {};
  uint32_t columnEmpty[MAX] = {};

  void SetFilled(int x, int y) {
    rowFilled[y] |= 1u << x;
    columnFilled[x] |= 1u << y;
  }
  void SetEmpty(int x, int y) {
    rowEmpty[y] |= 1u << x;
    columnEmpty[x] |= 1u << y;
  }
  // Reading the row masks is enough, because both setters write the two views together.
  bool IsKnown(int x, int y) const { return ((rowFilled[y] | rowEmpty[y]) >> x) & 1u; }
};

// Records the decisions of line solving for SolvingOrder.
struct Trace {
  std::vector<GridSolver::Step>* steps = nullptr;
  int sweep = 1;
  int cellsRead = 0;

  void Read(int length) { cellsRead += length; }
  // The reading cost goes to the first cell decided after it. If a 10-cell line decides nothing
  // and the next one decides three cells, their cellsRead values are 20, 0 and 0.
  void Decide(int x, int y, bool filled, bool proven) {
    steps->push_back({x, y, filled, sweep, cellsRead, proven});
    cellsRead = 0;
  }
};

class Search {
 public:
  Search(const GridClues& clues, int maxGuesses) : _clues(clues), _maxGuesses(maxGuesses) {}

  GridSolver::Result Run() {
    GridSolver::Result result;
    Knowledge start;
    int sweeps = 0;
    // Only this first call passes a sweep counter, so passes made after a guess never enter
    // result.sweeps. A contradiction here involves no guess, so it already proves that there is no
    // solution.
    if (!Propagate(start, &sweeps, ~0u, ~0u, nullptr)) {
      result.verdict = GridSolver::Verdict::NoSolution;
      result.sweeps = sweeps;
      return result;
    }
    result.sweeps = sweeps;
    Explore(start);
    result.guesses = _guesses;
    // Giving up outranks the solution count: one solution found before the budget ran out does not
    // prove that there is no second.
    if (_gaveUp) {
      result.verdict = GridSolver::Verdict::GaveUp;
    } else if (_found == 0) {
      result.verdict = GridSolver::Verdict::NoSolution;
    } else {
      result.verdict = _found == 1 ? GridSolver::Verdict::Unique : GridSolver::Verdict::Multiple;
    }
    result.solution = std::move(_solutions[0]);
    result.other = std::move(_solutions[1]);
    return result;
  }

  // Returns only what the line adds to the known bits, so two zero masks mean no progress, and
  // false means no placement agrees with them. For clue 3 on an unmarked line of 5, starts 0, 1
  // and 2 share only cell 2, so newFilled is 4.
  bool SolveLine(const std::vector<int>& clue, int length, uint32_t filled, uint32_t empty, uint32_t& newFilled,
                 uint32_t& newEmpty) {
    if (!_line.Compute(clue.data(), static_cast<int>(clue.size()), length, filled, empty)) return false;
    newFilled = _line.ForcedFilledBits() & ~filled;
    newEmpty = _line.ForcedEmptyBits() & ~empty;
    return true;
  }

  // The solving order: line solving, and where it stalls the first undecided cell (in the
  // search's order) taken from the solution, until every cell is decided.
  bool Order(const Array2D<bool>& solution, std::vector<GridSolver::Step>& steps) {
    Trace trace{&steps};
    Knowledge k;
    int sweeps = 0;
    uint32_t dirtyRows = ~0u, dirtyColumns = ~0u;
    for (;;) {
      if (!Propagate(k, &sweeps, dirtyRows, dirtyColumns, &trace)) return false;
      int gx = -1, gy = -1;
      FirstUnknown(k, gx, gy);
      if (gx < 0) return true;
      const bool filled = solution(gx, gy);
      if (filled) {
        k.SetFilled(gx, gy);
      } else {
        k.SetEmpty(gx, gy);
      }
      trace.Decide(gx, gy, filled, true);
      // All other lines are already at their fixpoint, so only the row and the column through the
      // new cell can yield anything more.
      dirtyRows = 1u << gy;
      dirtyColumns = 1u << gx;
    }
  }

 private:
  void FirstUnknown(const Knowledge& k, int& gx, int& gy) const {
    gx = gy = -1;
    for (int y = 0; y < _clues.height; ++y) {
      for (int x = 0; x < _clues.width; ++x) {
        if (!k.IsKnown(x, y)) {
          gx = x;
          gy = y;
          return;
        }
      }
    }
  }

  // Line solving until nothing changes; false on a contradiction.
  bool Propagate(Knowledge& k, int* sweeps, uint32_t dirtyRows, uint32_t dirtyColumns, Trace* trace) {
    const int w = _clues.width;
    const int h = _clues.height;
    // Callers may pass all ones, so bits beyond the grid are dropped here; a height of 5 leaves
    // 31. A full 32 lines is handled apart because shifting a 32-bit value by 32 is undefined.
    dirtyRows &= h >= 32 ? ~0u : (1u << h) - 1u;
    dirtyColumns &= w >= 32 ? ~0u : (1u << w) - 1u;
    while (dirtyRows != 0 || dirtyColumns != 0) {
      bool decided = false;
      while (dirtyRows != 0) {
        const int y = std::countr_zero(dirtyRows);
        // Clears the lowest set bit, so lines are taken in ascending order: 1010 in binary becomes
        // 1000.
        dirtyRows &= dirtyRows - 1;
        uint32_t nf = 0, ne = 0;
        if (!SolveLine(_clues.rows[static_cast<size_t>(y)], w, k.rowFilled[y], k.rowEmpty[y], nf, ne)) return false;
        if (trace != nullptr) {
          trace->Read(w);
          // Along the line, as a player marks it.
          for (uint32_t b = nf | ne; b != 0; b &= b - 1) {
            const int x = std::countr_zero(b);
            trace->Decide(x, y, (nf >> x) & 1u, false);
          }
        }
        // Applied after tracing, and through the setters so that the columns see the result too.
        // The row does not mark itself dirty, since its own clue has nothing more to give until a
        // column changes it. Every repeat therefore needs a newly decided cell, which bounds the
        // loop.
        for (uint32_t b = nf; b != 0; b &= b - 1) k.SetFilled(std::countr_zero(b), y);
        for (uint32_t b = ne; b != 0; b &= b - 1) k.SetEmpty(std::countr_zero(b), y);
        dirtyColumns |= nf | ne;
        decided = decided || (nf | ne) != 0;
      }
      while (dirtyColumns != 0) {
        const int x = std::countr_zero(dirtyColumns);
        dirtyColumns &= dirtyColumns - 1;
        uint32_t nf = 0, ne = 0;
        if (!SolveLine(_clues.columns[static_cast<size_t>(x)], h, k.columnFilled[x], k.columnEmpty[x], nf, ne)) {
          return false;
        }
        if (trace != nullptr) {
          trace->Read(h);
          for (uint32_t b = nf | ne; b != 0; b &= b - 1) {
            const int y = std::countr_zero(b);
            trace->Decide(x, y, (nf >> y) & 1u, false);
          }
        }
        for (uint32_t b = nf; b != 0; b &= b - 1) k.SetFilled(x, std::countr_zero(b));
        for (uint32_t b = ne; b != 0; b &= b - 1) k.SetEmpty(x, std::countr_zero(b));
        // Bits of a column are row numbers, so they name the rows to revisit in the next pass.
        dirtyRows |= nf | ne;
        decided = decided || (nf | ne) != 0;
      }
      // A pass that merely confirms known cells is not counted. The trace number rises after the
      // pass, so its own steps keep the old number.
      if (decided && sweeps != nullptr) ++*sweeps;
      if (decided && trace != nullptr) ++trace->sweep;
    }
    return true;
  }

  // Depth first; stops once two solutions are known or the guess budget is spent.
  void Explore(const Knowledge& k) {
    if (_found >= 2 || _gaveUp) return;
    int gx = -1, gy = -1;
    for (int y = 0; y < _clues.height && gx < 0; ++y) {
      for (int x = 0; x < _clues.width; ++x) {
        if (!k.IsKnown(x, y)) {
          gx = x;
          gy = y;
          break;
        }
      }
    }
    if (gx < 0) {
      Record(k);
      return;
    }
    // The two values of a cell exclude each other, so solutions found in different branches always
    // differ and none is recorded twice.
    for (int filled = 1; filled >= 0 && _found < 2 && !_gaveUp; --filled) {
      // Each value tried costs one guess, so a cell tried both ways costs two. With a budget of 0
      // the first cell left open makes the search give up.
      if (++_guesses > _maxGuesses) {
        _gaveUp = true;
        return;
      }
      // The copy keeps k as it was, so the second value starts without the deductions drawn from
      // the first.
      Knowledge next = k;
      if (filled) {
        next.SetFilled(gx, gy);
      } else {
        next.SetEmpty(gx, gy);
      }
      // A contradiction just drops this branch and the loop moves on to the other value.
      if (Propagate(next, nullptr, 1u << gy, 1u << gx, nullptr)) Explore(next);
    }
  }

  void Record(const Knowledge& k) {
    // Explore returns early once two solutions are known, which keeps this index within the array.
    Array2D<bool>& cells = _solutions[_found];
    cells.Resize(_clues.width, _clues.height);
    for (int y = 0; y < _clues.height; ++y) {
      for (int x = 0; x < _clues.width; ++x) cells.Set(x, y, (k.rowFilled[y] >> x) & 1u);
    }
    ++_found;
  }

  // Held by reference, so the clues must outlive the Search.
  const GridClues& _clues;
  const int _maxGuesses;
  // Working storage shared by all levels of the search. SolveLine copies its masks out before the
  // next line overwrites it.
  LinePlacements _line;
  int _guesses = 0;
  int _found = 0;
  bool _gaveUp = false;
  Array2D<bool> _solutions[2];
};

}  // namespace

GridClues GridClues::FromGrid(const GridData& grid) {
  GridClues clues;
  clues.width = grid.width;
  clues.height = grid.height;
  std::vector<Range> groups;
  clues.rows.resize(static_cast<size_t>(grid.height));
  for (int y = 0; y < grid.height; ++y) {
    grid.GetHorizontalGroups(y, groups);
    // A row without groups keeps an empty list, so the outer index still equals y.
    for (const Range& g : groups) clues.rows[static_cast<size_t>(y)].push_back(g.Count());
  }
  clues.columns.resize(static_cast<size_t>(grid.width));
  for (int x = 0; x < grid.width; ++x) {
    grid.GetVerticalGroups(x, groups);
    for (const Range& g : groups) clues.columns[static_cast<size_t>(x)].push_back(g.Count());
  }
  return clues;
}

GridSolver::Result GridSolver::Solve(const GridClues& clues, int maxGuesses) {
  // These tests guard the fixed arrays, the shifts and the clue indexing in Search, none of which
  // test again.
  if (clues.width < 1 || clues.height < 1 || clues.width > MAX || clues.height > MAX ||
      clues.rows.size() != static_cast<size_t>(clues.height) ||
      clues.columns.size() != static_cast<size_t>(clues.width)) {
    Result result;
    result.verdict = Verdict::Unsupported;
    return result;
  }
  return Search(clues, maxGuesses).Run();
}

std::vector<GridSolver::Step> GridSolver::SolvingOrder(const GridClues& clues, const Array2D<bool>& solution) {
  std::vector<Step> steps;
  if (clues.width < 1 || clues.height < 1 || clues.width > MAX || clues.height > MAX ||
      clues.rows.size() != static_cast<size_t>(clues.height) ||
      clues.columns.size() != static_cast<size_t>(clues.width) || solution.width() != clues.width ||
      solution.height() != clues.height) {
    return steps;
  }
  steps.reserve(static_cast<size_t>(clues.width) * static_cast<size_t>(clues.height));
  // The budget is 0 because Order never guesses. On a contradiction the steps gathered so far are
  // dropped, so callers get a full order or nothing.
  if (!Search(clues, 0).Order(solution, steps)) steps.clear();
  // Clues with several solutions may lead line solving to another one.
  for (const Step& step : steps) {
    if (step.filled != solution(step.x, step.y)) {
      steps.clear();
      break;
    }
  }
  return steps;
}

const char* ToString(GridSolver::Verdict verdict) {
  switch (verdict) {
    case GridSolver::Verdict::Unique:
      return "unique";
    case GridSolver::Verdict::Multiple:
      return "several solutions";
    case GridSolver::Verdict::NoSolution:
      return "no solution";
    case GridSolver::Verdict::Unsupported:
      return "unsupported size";
    case GridSolver::Verdict::GaveUp:
      return "search gave up";
  }
  return "?";
}
