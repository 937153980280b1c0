// The guide as every level load builds it (under the pause menu of the level screen): its six
// pages with their example grids drawn and marked, then destroyed, on a warm game (fonts and
// sprites loaded); and the level screen built whole, for scale.
#include <benchmark/benchmark.h>

#include "app/game_tutorial_view.h"
#include "bench_boot.h"
#include "content/level_prefabs.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game.h"
#include "scenes/tutorial_screen.h"
#include "toolkit/ui_builder.h"

namespace {

void BM_LevelGuideBuild(benchmark::State& state) {
  engine::Engine engine;
  if (BootBenchGame(engine, "gridbound-bench-guide") == nullptr) {
    state.SkipWithError("the game did not boot");
    return;
  }
  engine::GameObject& canvas = ui::CreateCanvas(engine::CreateGameObject("Bench"), "Canvas", 35);
  for (auto _ : state) {
    engine::GameObject* guide = nullptr;
    {
      engine::ConstructionScope scope;
      guide = &BuildGameTutorialScreen(canvas).gameObject();
    }
    engine::DestroyImmediate(guide);
  }
}
BENCHMARK(BM_LevelGuideBuild)->Unit(benchmark::kMillisecond);

void BM_LevelScreenBuild(benchmark::State& state) {
  engine::Engine engine;
  if (BootBenchGame(engine, "gridbound-bench-guide") == nullptr || LevelPrefabs::Get() == nullptr) {
    state.SkipWithError("the game did not boot");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* screen = LevelPrefabs::Get()->InstantiateMainPrefab();
    if (screen != nullptr) engine::DestroyImmediate(screen);
  }
}
BENCHMARK(BM_LevelScreenBuild)->Unit(benchmark::kMillisecond);

}  // namespace
