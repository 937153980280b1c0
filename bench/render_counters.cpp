/*
 * Turns a render run into benchmark counters: the loop sums allocations around each forced draw,
 * then the reporter adds the renderer's stats, read once after the loop.
 */
#include "render_counters.h"

#include "alloc_counter.h"

void ReportRenderCounters(benchmark::State& state, const engine::OffscreenRenderer& offscreen, uint64_t allocations) {
  const engine::RenderStats& stats = offscreen.stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["sdlGeometry"] = stats.geometryCalls;
  state.counters["sdlFills"] = stats.fillCalls;
  state.counters["sdlCopies"] = stats.copyCalls;
  // An average, unlike the counts above: 300 allocations over 100 iterations report 3.
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void MeasureRenders(benchmark::State& state, engine::OffscreenRenderer& offscreen) {
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocScope scope;
    offscreen.Render(true);
    allocations += scope.allocations();
  }
  ReportRenderCounters(state, offscreen, allocations);
}
