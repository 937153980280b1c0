// The balance check's cost: the runs of one 20 × 20 level with three monsters, by the scripted
// player against the real rules and fight. CI plays 120 levels × 400 runs, so one 20 × 20
// level's 400 runs should stay well under 100 ms.
#include <benchmark/benchmark.h>

#include "balance_check.h"

namespace {

GridData Picture20() {
  GridData grid;
  grid.Alloc(20, 20);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      const int dx = x - 10, dy = y - 10;
      const int d = dx * dx + dy * dy;
      grid.cells.Set(x, y, (d > 16 && d < 36) || (d > 64 && d < 90) || ((x + y) % 7 == 0 && x > 2));
    }
  }
  return grid;
}

void BM_BalanceRuns20x20ThreeMonsters(benchmark::State& state) {
  const GridData grid = Picture20();
  LevelFight::Setup setup;
  setup.kind = LevelFight::Kind::Monster;
  setup.slots[0] = {true, 1, 300};
  setup.slots[1] = {true, 1, 390};
  setup.slots[2] = {true, 1, 480};
  setup.missChance = 0.1f;
  setup.criticalChance = 0.05f;
  const int runs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BalanceCheck::LevelResult result =
        BalanceCheck::PlayLevel(grid, setup, PlayerModel{}, LevelSimulation::Pauses{}, runs, 1);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * runs);
}
BENCHMARK(BM_BalanceRuns20x20ThreeMonsters)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
