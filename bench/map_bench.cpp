// The real world map, booted in-process: an A* search across the whole map, a frame with the hero
// walking and the camera following (update and software drawing at 1920×1080), and the switch
// from the map to a level.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_boot.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"
#include "map/game_state_map.h"
#include "map/view_map.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "presentation/view.h"
#include "render_counters.h"

namespace {

// Boots the game's scenes, starts a game with every level done (the whole map walkable) and
// plays the map.
Game* BootToMap(engine::Engine& engine) {
  Game* game = BootBenchGame(engine, "gridbound-bench-map");
  if (game == nullptr) return nullptr;
  game->save.SetGender(Gender::Man);
  if (game->levelDescriptions) {
    for (const std::string& level : game->levelDescriptions->descriptionNames) game->save.GetLevel(level).done = true;
  }
  game->states.Play(Game::StateID::MAP);
  for (int frame = 0; frame < 120; ++frame) {
    engine.Tick(1.0f / 60);
    if (game->states.GetCurrentState() == game->states.GetState(Game::StateID::MAP) &&
        game->states.nextState() == nullptr) {
      engine.Tick(1.0f / 60);
      return game;
    }
  }
  return nullptr;
}

void BM_MapFindPathAcrossTheMap(benchmark::State& state) {
  engine::Engine engine;
  Game* game = BootToMap(engine);
  ViewMap* view = View::binder.Find<ViewMap>();
  if (game == nullptr || view == nullptr || view->GetWaypointCount() < 2) {
    state.SkipWithError("could not boot to the map");
    return;
  }
  Pathfind::Pathfinder finder;
  std::vector<Pathfind::Position> path;
  const Pathfind::Position from{0, 0}, to{view->GetWaypointCount() - 1, 0};
  finder.FindPath(*view, from, to, path);  // warm: the buffers grow once
  uint64_t allocations = 0;
  int cost = 0;
  for (auto _ : state) {
    AllocScope scope;
    cost = finder.FindPath(*view, from, to, path);
    allocations += scope.allocations();
    benchmark::DoNotOptimize(cost);
  }
  state.counters["waypoints"] = view->GetWaypointCount();
  state.counters["pathLength"] = static_cast<double>(path.size());
  state.counters["allocs/search"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MapFindPathAcrossTheMap)->Unit(benchmark::kMicrosecond);

// One whole frame while the hero walks from one end of the map to the other and back, the camera
// on him: the frame's update pass and the software renderer's picture.
void BM_MapFrameCameraMovingSoftware(benchmark::State& state) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  Game* game = offscreen.ok() ? BootToMap(engine) : nullptr;
  ViewMap* view = View::binder.Find<ViewMap>();
  if (game == nullptr || view == nullptr) {
    state.SkipWithError("could not boot to the map");
    return;
  }
  const int last = view->GetWaypointCount() - 1;
  // Warm: every part of the map drawn once, so its pictures are in the atlas before measuring.
  for (int i = 0; i <= last; ++i) {
    view->TeleportOnWaypoint(i);
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
  }
  view->TeleportOnWaypoint(0);
  engine.Tick(1.0f / 60);
  view->SetDestination(view->GetWaypoint(last), true);
  offscreen.Render(true);
  uint64_t allocations = 0;
  const engine::Camera* camera = engine::Camera::main();
  const float startX = camera != nullptr ? camera->transform().position().x : 0;
  float travelled = 0;
  for (auto _ : state) {
    if (!view->IsWalking()) view->SetDestination(view->GetWaypoint(view->CurrentWaypointIndex() == 0 ? last : 0), true);
    AllocScope scope;
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
    allocations += scope.allocations();
    if (camera != nullptr) travelled = std::max(travelled, std::abs(camera->transform().position().x - startX));
  }
  state.counters["cameraTravel"] = travelled;
  ReportRenderCounters(state, offscreen, allocations);
}
BENCHMARK(BM_MapFrameCameraMovingSoftware)->Unit(benchmark::kMillisecond);

// The state machine's own measure ("State change took"): from loading the level to entering it,
// and from loading the map again to entering it, with every frame of the switch drawn (as in the
// game, without its 60 Hz pacing).
void BM_MapToLevelStateChange(benchmark::State& state) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  Game* game = offscreen.ok() ? BootToMap(engine) : nullptr;
  ViewMap* view = View::binder.Find<ViewMap>();
  if (game == nullptr || view == nullptr) {
    state.SkipWithError("could not boot to the map");
    return;
  }
  const Waypoint* first = nullptr;
  for (int i = 0; i < view->GetWaypointCount() && first == nullptr; ++i) {
    if (view->GetWaypoint(i)->typeID == WaypointTypeID::Level) first = view->GetWaypoint(i);
  }
  double toLevel = 0, toMap = 0;
  auto switchTo = [&](Game::StateID id) {
    if (id == Game::StateID::LEVEL) {
      game->states.Play(id, GameStateLevelInputs(1, first->levelName, false, first->biome, nullptr, true));
    } else {
      game->states.Play(id);
    }
    for (int frame = 0; frame < 240 && game->states.nextState() != nullptr; ++frame) {
      engine.Tick(1.0f / 60);
      offscreen.Render();
    }
    return game->states.loadingTimeWatch().ElapsedSeconds() * 1000.0;
  };
  for (auto _ : state) {
    toLevel += switchTo(Game::StateID::LEVEL);
    toMap += switchTo(Game::StateID::MAP);
  }
  state.counters["mapToLevel_ms"] = toLevel / static_cast<double>(state.iterations());
  state.counters["levelToMap_ms"] = toMap / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapToLevelStateChange)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
