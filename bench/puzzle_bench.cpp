// Clue matching on the worst lines, the full re-check a fill triggers on a 20 x 20 grid, and the
// uniqueness proof over the shipped levels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "alloc_counter.h"
#include "content/level_content.h"
#include "engine/resources.h"
#include "foundation/list_pool.h"
#include "puzzle/array_2d.h"
#include "puzzle/grid_data.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/grid_solver.h"
#include "puzzle/line_group_solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// A line whose first group is pinned by the marks (cell 0 filled, cell 1 empty) while the other
// groups of 1 float over the rest: the group is completed, so the enumeration has to visit every
// placement of the others before it can say so.
struct WorstLine {
  int length;
  std::vector<int> clue;
  PlayerLineMask masks[2];  // same answer; alternating defeats the solver's reuse of the last line
};

WorstLine MakeWorstLine(int length, int groups, const std::vector<int>& sparseFilled) {
  WorstLine line{length, std::vector<int>(static_cast<size_t>(groups), 1), {}};
  for (PlayerLineMask& mask : line.masks) {
    mask.SetFilled(0);
    mask.SetEmpty(1);
    for (int cell : sparseFilled) mask.SetFilled(cell);
  }
  line.masks[1].SetEmpty(length - 1);
  return line;
}

double NanosecondsPerCall(LineGroupSolver& solver, const WorstLine& line, bool fast, int calls) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < calls; ++i) {
    const PlayerLineMask& mask = line.masks[i & 1];
    bool finished = fast ? solver.IsGroupFinished(LineGroup(0, 1), 0, line.length, line.clue, mask)
                         : solver.IsGroupFinishedByEnumeration(LineGroup(0, 1), 0, line.length, line.clue, mask);
    benchmark::DoNotOptimize(finished);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

void RunLine(benchmark::State& state, const WorstLine& line, bool fast, int enumerationCalls) {
  LineGroupSolver solver;
  if (!solver.IsGroupFinishedByEnumeration(LineGroup(0, 1), 0, line.length, line.clue, line.masks[0]) ||
      !solver.IsGroupFinished(LineGroup(0, 1), 0, line.length, line.clue, line.masks[1])) {
    state.SkipWithError("the worst line is expected to be completed");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    const PlayerLineMask& mask = line.masks[i++ & 1];
    bool finished = fast ? solver.IsGroupFinished(LineGroup(0, 1), 0, line.length, line.clue, mask)
                         : solver.IsGroupFinishedByEnumeration(LineGroup(0, 1), 0, line.length, line.clue, mask);
    benchmark::DoNotOptimize(finished);
  }
  if (fast) {
    // Both timings on the same line, so the ratio reads directly.
    const double fastNs = NanosecondsPerCall(solver, line, true, 200000);
    const double enumerationNs = NanosecondsPerCall(solver, line, false, enumerationCalls);
    state.counters["fast_ns"] = fastNs;
    state.counters["enumeration_ns"] = enumerationNs;
    state.counters["speedup"] = enumerationNs / fastNs;
  }
}

const WorstLine& Line20() {
  // 20 cells, seven groups of 1, a sparse mask.
  static const WorstLine line = MakeWorstLine(20, 7, {});
  return line;
}
const WorstLine& Line32() {
  // 32 cells, nine groups of 1.
  static const WorstLine line = MakeWorstLine(32, 9, {});
  return line;
}

void BM_IsGroupFinished_Fast_20Cells7Groups(benchmark::State& state) { RunLine(state, Line20(), true, 2000); }
void BM_IsGroupFinished_Enumeration_20Cells7Groups(benchmark::State& state) { RunLine(state, Line20(), false, 0); }
void BM_IsGroupFinished_Fast_32Cells9Groups(benchmark::State& state) { RunLine(state, Line32(), true, 6); }
void BM_IsGroupFinished_Enumeration_32Cells9Groups(benchmark::State& state) { RunLine(state, Line32(), false, 0); }
BENCHMARK(BM_IsGroupFinished_Fast_20Cells7Groups);
BENCHMARK(BM_IsGroupFinished_Enumeration_20Cells7Groups);
BENCHMARK(BM_IsGroupFinished_Fast_32Cells9Groups);
BENCHMARK(BM_IsGroupFinished_Enumeration_32Cells9Groups)->Unit(benchmark::kMillisecond);

// The level's pass after a fill: for every row then every column, every group whose cells are all
// filled and that is not yet recorded is put to the clue matcher with the line's mask. Nothing is
// recorded, so every pass does the whole work again.
struct RecheckFixture {
  GridData grid;
  Array2D<bool> filled;  // the player's fills
  Array2D<bool> known;   // empty cells the player's marks have locked
  LineGroupSolver solver;

  RecheckFixture() {
    std::mt19937 rng(5);
    grid.Alloc(20, 20);
    filled.Resize(20, 20);
    known.Resize(20, 20);
    for (int x = 0; x < 20; ++x) {
      for (int y = 0; y < 20; ++y) {
        const bool on = rng() % 100 < 45;
        grid.cells.Set(x, y, on);
        filled.Set(x, y, on);                      // every group's cells are filled ...
        known.Set(x, y, !on && rng() % 100 < 30);  // ... and only some empty cells are known
      }
    }
  }

  template <bool Fast>
  int CheckLine(bool horizontal, int index) {
    Zarn::PooledList<Range> groups;
    Zarn::PooledList<int> sizes;
    horizontal ? grid.GetHorizontalGroups(index, *groups) : grid.GetVerticalGroups(index, *groups);
    for (const Range& g : *groups) sizes->push_back(g.Count());
    const int length = horizontal ? grid.width : grid.height;
    PlayerLineMask mask;
    for (int i = 0; i < length; ++i) {
      const int x = horizontal ? i : index;
      const int y = horizontal ? index : i;
      if (filled(x, y)) {
        mask.SetFilled(i);
      } else if (known(x, y)) {
        mask.SetEmpty(i);
      }
    }
    int completed = 0;
    for (size_t k = 0; k < groups->size(); ++k) {
      const Range group = (*groups)[k];
      if (horizontal ? grid.IsHorizontalGroupFinished(index, group) : grid.IsVerticalGroupFinished(index, group)) {
        continue;
      }
      const LineGroup lineGroup = LineGroup::FromRange(group);
      const bool done = Fast
                            ? solver.IsGroupFinished(lineGroup, static_cast<int>(k), length, *sizes, mask)
                            : solver.IsGroupFinishedByEnumeration(lineGroup, static_cast<int>(k), length, *sizes, mask);
      completed += done ? 1 : 0;
    }
    return completed;
  }

  template <bool Fast>
  int RecheckAll() {
    int completed = 0;
    for (int y = 0; y < grid.height; ++y) completed += CheckLine<Fast>(true, y);
    for (int x = 0; x < grid.width; ++x) completed += CheckLine<Fast>(false, x);
    return completed;
  }
};

template <bool Fast>
void BM_Recheck20x20(benchmark::State& state) {
  RecheckFixture fixture;
  benchmark::DoNotOptimize(fixture.RecheckAll<Fast>());  // warms the pools
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocScope scope;
    benchmark::DoNotOptimize(fixture.RecheckAll<Fast>());
    allocations += scope.allocations();
  }
  state.counters["allocs_per_recheck"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["lines"] = 40;
}
BENCHMARK_TEMPLATE(BM_Recheck20x20, true)->Name("BM_FullRecheck20x20_Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Recheck20x20, false)->Name("BM_FullRecheck20x20_Enumeration")->Unit(benchmark::kMicrosecond);

// The uniqueness proof the level checker runs, over every shipped level.
void BM_SolveShippedLevels(benchmark::State& state) {
  std::vector<GridClues> levels;
  const std::filesystem::path folder = std::filesystem::path(engine::Resources::Root()) / "Levels";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::optional<engine::Image> image =
        engine::Resources::LoadImage("Levels/" + entry.path().filename().string() + "/design");
    if (image) levels.push_back(GridClues::FromGrid(GridDataLoader::Load(*image)));
  }
  if (levels.empty()) {
    state.SkipWithError("no shipped level found");
    return;
  }
  for (auto _ : state) {
    for (const GridClues& clues : levels) {
      GridSolver::Result result = GridSolver::Solve(clues);
      benchmark::DoNotOptimize(result.verdict);
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
