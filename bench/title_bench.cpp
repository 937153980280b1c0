// The real title screen, booted in-process: one frame drawn by the software renderer at
// 1920×1080, and one idle frame (engine tick with nothing to redraw), with their allocations.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_boot.h"
#include "engine/engine.h"
#include "engine/input/sdl_input.h"
#include "engine/redraw.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "game/game.h"
#include "render_counters.h"

namespace {

// Boots the game's scenes until the title is the current state.
bool BootToTitle(engine::Engine& engine) {
  Game* game = BootBenchGame(engine, "gridbound-bench-title");
  return game != nullptr && game->states.GetCurrentState() == game->states.GetState(Game::StateID::TITLE);
}

// `fullDraw`: the picture cache off, every frame drawn in full (as when everything moves).
void TitleFrameSoftware(benchmark::State& state, bool fullDraw) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  if (!offscreen.ok() || !BootToTitle(engine)) {
    state.SkipWithError("could not boot to the title");
    return;
  }
  offscreen.renderer().SetPictureCache(!fullDraw);
  offscreen.Render(true);  // warm: uploads and glyphs
  MeasureRenders(state, offscreen);
}
void BM_TitleFrameSoftware(benchmark::State& state) { TitleFrameSoftware(state, false); }
BENCHMARK(BM_TitleFrameSoftware)->Unit(benchmark::kMillisecond);
void BM_TitleFrameSoftwareFullDraw(benchmark::State& state) { TitleFrameSoftware(state, true); }
BENCHMARK(BM_TitleFrameSoftwareFullDraw)->Unit(benchmark::kMillisecond);

// The options screen over the title: framed panels, five pickers, the ribbon. Its frames are laid
// out of one-pixel slices and fills, so the software renderer copies and fills everything.
// `fullDraw`: the picture cache off, every frame drawn in full (as when everything moves).
void OptionsScreenFrameSoftware(benchmark::State& state, bool fullDraw) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  if (!offscreen.ok() || !BootToTitle(engine)) {
    state.SkipWithError("could not boot to the title");
    return;
  }
  offscreen.renderer().SetPictureCache(!fullDraw);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::OPTIONS));
  for (int frame = 0; frame < 30; ++frame) engine.Tick(1.0f / 60);
  offscreen.Render(true);
  MeasureRenders(state, offscreen);
}
void BM_OptionsScreenFrameSoftware(benchmark::State& state) { OptionsScreenFrameSoftware(state, false); }
BENCHMARK(BM_OptionsScreenFrameSoftware)->Unit(benchmark::kMillisecond);
void BM_OptionsScreenFrameSoftwareFullDraw(benchmark::State& state) { OptionsScreenFrameSoftware(state, true); }
BENCHMARK(BM_OptionsScreenFrameSoftwareFullDraw)->Unit(benchmark::kMillisecond);

// What an idle title costs per frame: input, UI events, the whole update pass, and a render that
// finds nothing changed.
void BM_TitleIdleFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  if (!offscreen.ok() || !BootToTitle(engine)) {
    state.SkipWithError("could not boot to the title");
    return;
  }
  // Let the title's input delay run out so nothing is left changing.
  for (int frame = 0; frame < 200; ++frame) engine.Tick(1.0f / 60);
  offscreen.Render(true);
  uint64_t allocations = 0;
  uint64_t drawn = 0;
  for (auto _ : state) {
    AllocScope scope;
    engine::platform::BeginInputFrame();
    engine::EventSystem::ProcessCurrent();
    engine.Tick(1.0f / 60);
    drawn += offscreen.Render() ? 1 : 0;
    allocations += scope.allocations();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["redrawn/frame"] =
      benchmark::Counter(static_cast<double>(drawn) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TitleIdleFrame);

}  // namespace
