// Engine hot paths: one frame of the object model, and one offscreen frame of a level-like scene.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "render_counters.h"

namespace {

// Its update is a single increment, so the measured tick is almost entirely the engine's own work
// of reaching 1000 components.
class Counter : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void BM_EngineTick1000Components(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) engine::CreateGameObject("o").AddComponent<Counter>();
  // Starting happens once per component, so it is done before timing and the measured frames hold
  // updates alone.
  engine.Tick(1.0f / 60.0f);  // starts
  uint64_t allocations = 0;
  for (auto _ : state) {
    // A new scope for each frame, opened just before the tick, so the sum holds the ticks'
    // allocations and nothing from the benchmark loop around them.
    AllocScope scope;
    engine.Tick(1.0f / 60.0f);
    allocations += scope.allocations();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineTick1000Components);

engine::SpritePtr Background() {
  engine::Image image(1920, 1080);
  for (int y = 0; y < 1080; ++y) {
    // Red grows with x and green with y (the centre pixel, 960 and 540, gets 0.5 for both), so the
    // background is a gradient and not one flat colour.
    for (int x = 0; x < 1920; ++x) image.SetPixel(x, y, {x / 1920.0f, y / 1080.0f, 0.4f, 1});
  }
  // Moved, so the two million pixels are not copied for the call.
  return engine::Sprite::Create(std::move(image));
}

// A full-screen background, a 20 × 20 grid of cells, 40 clue texts and a HUD of 20 images and texts.
void BuildLevelLikeScene() {
  engine::CreateGameObject("camera").AddComponent<engine::Camera>();
  engine::CreateGameObject("background").AddComponent<engine::SpriteRenderer>().SetSprite(Background());
  auto cellSprite = engine::SpriteLibrary::Get("Sprites/Samples/frame");
  auto& grid = engine::CreateGameObject("grid");
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      auto& cell = grid.CreateChild("cell").AddComponent<engine::SpriteRenderer>();
      cell.SetSprite(cellSprite);
      cell.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
      cell.SetSize({0.38f, 0.38f});
      cell.SetSortingOrder(1);
      // Subtracting 9.5 centres the 20 cells on the origin: x = 0 lands at -3.8 and x = 19 at 3.8.
      // With a step of 0.4 and a size of 0.38, neighbours keep a gap of 0.02.
      cell.transform().SetLocalPosition({(x - 9.5f) * 0.4f, (y - 9.5f) * 0.4f, 0});
    }
  }
  auto& canvas = engine::CreateGameObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  for (int i = 0; i < 40; ++i) {
    auto& o = canvas.CreateChild("clue");
    auto& text = o.AddComponent<engine::UIText>();
    // The two numbers repeat every 7 and every 5 clues, so the pair first repeats at i = 35, which
    // reads "1 2" like i = 0. Most clues are therefore different strings to lay out.
    text.SetText(std::to_string(i % 7 + 1) + " " + std::to_string(i % 5 + 2));
    text.SetFontSize(24);
    text.SetAlignment(engine::TextAnchor::MiddleRight);
    o.transform().SetSizeDelta({80, 40});
    // The first 20 clues form a column at x = -480, the other 20 a row at y = 470. Both are
    // centred with a step of 43: i = 0 and i = 20 give -408.5, i = 19 and i = 39 give 408.5.
    o.transform().SetAnchoredPosition(i < 20 ? engine::Vec2(-480, (i - 9.5f) * 43)
                                             : engine::Vec2((i - 29.5f) * 43, 470));
  }
  auto heart = engine::SpriteLibrary::Get("Sprites/Samples/heart");
  for (int i = 0; i < 10; ++i) {
    auto& o = canvas.CreateChild("hud");
    o.AddComponent<engine::UIImage>().SetSprite(heart);
    o.transform().SetSizeDelta({48, 48});
    // Two rows of five hearts: i = 7 is row 1, column 2, placed at (804, 348).
    const int row = i / 5, column = i % 5;
    o.transform().SetAnchoredPosition({700.0f + column * 52, 400.0f - row * 52});
    auto& t = canvas.CreateChild("hudText").AddComponent<engine::UIText>();
    t.SetText("Or : 1234");
    t.SetOutline(engine::Color::Black());
    t.transform().SetSizeDelta({200, 40});
    t.transform().SetAnchoredPosition({700, -300.0f + i * 45});
  }
}

// `fullDraw`: the picture cache off, every frame drawn in full (as when everything moves).
void OffscreenLevelFrame(benchmark::State& state, bool fullDraw) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  if (!offscreen.ok()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // Set before the warm-up renders, so they run in the same cache mode as the measured ones.
  offscreen.renderer().SetPictureCache(!fullDraw);
  BuildLevelLikeScene();
  engine.Tick(1.0f / 60.0f);
  offscreen.Render(true);  // warm: uploads and glyphs
  offscreen.Render(true);
  MeasureRenders(state, offscreen);
}
void BM_OffscreenLevelFrame(benchmark::State& state) { OffscreenLevelFrame(state, false); }
BENCHMARK(BM_OffscreenLevelFrame)->Unit(benchmark::kMillisecond);
void BM_OffscreenLevelFrameFullDraw(benchmark::State& state) { OffscreenLevelFrame(state, true); }
BENCHMARK(BM_OffscreenLevelFrameFullDraw)->Unit(benchmark::kMillisecond);

// The cost of a frame in which nothing changed. The scene is drawn once by force, then Render is
// called without forcing and with no tick in between, so nothing moves from one call to the next.
void BM_OffscreenUnchangedFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  BuildLevelLikeScene();
  engine.Tick(1.0f / 60.0f);
  offscreen.Render(true);
  for (auto _ : state) benchmark::DoNotOptimize(offscreen.Render());
  state.counters["drawCalls"] = offscreen.stats().drawCalls;
}
BENCHMARK(BM_OffscreenUnchangedFrame);

}  // namespace
