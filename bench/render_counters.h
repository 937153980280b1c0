#pragma once
// What the render benchmarks report: the renderer's call counts of the last frame, and the
// allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/render/renderer.h"

// Sets the draw-call, triangle, SDL call and "allocs/frame" counters.
void ReportRenderCounters(benchmark::State& state, const engine::OffscreenRenderer& offscreen, uint64_t allocations);

// Draws the unchanged scene every iteration and reports it.
void MeasureRenders(benchmark::State& state, engine::OffscreenRenderer& offscreen);
