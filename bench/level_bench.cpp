// The level: one fill on a 20 × 20 grid with every re-check and reveal it causes; a frame of
// a 20 × 20 level with three monsters (update and software draw at 1920 × 1080); the same frame
// with three drops on the clue strips and two effects playing, with and without the inventory
// open over it; the pause menu over the level; each also drawn in full every frame (FullDraw:
// as when everything moves); and the level left alone in real time, paced at 60 Hz, as a share
// of one core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "alloc_counter.h"
#include "bench_boot.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "game/game.h"
#include "level/game_state_level.h"
#include "level/level_grid_rules.h"
#include "presentation/fx_manager.h"
#include "puzzle/sprite_grid_view.h"

namespace {

namespace fs = std::filesystem;

// A 20 × 20 picture with several groups in every line: rings and a diagonal band.
bool Filled(int x, int y) {
  const int dx = x - 10, dy = y - 10;
  const int d = dx * dx + dy * dy;
  return (d > 16 && d < 36) || (d > 64 && d < 90) || ((x + y) % 7 == 0 && x > 2);
}

GridData Picture20() {
  GridData grid;
  grid.Alloc(20, 20);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) grid.cells.Set(x, y, Filled(x, y));
  }
  return grid;
}

// The level's own forwarding of rule events to the grid view.
struct ViewEvents : ILevelGridEvents {
  SpriteGridView* view = nullptr;
  int lines = 0;
  void OnCellRevealed(int x, int y, CellStatus s) override { view->RevealCell(x, y, s); }
  void OnHorizontalGroupRevealed(int y, int g) override { view->RevealHorizontalGroup(y, g); }
  void OnVerticalGroupRevealed(int x, int g) override { view->RevealVerticalGroup(x, g); }
  void OnMarkSound(const char*) override {}
  void OnMistake(int, int) override {}
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns) override {
    lines += static_cast<int>(rows.size() + columns.size());
  }
  bool IsAutoFill() const override { return true; }
};

void BM_LevelFill20x20(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
  canvasObject.AddComponent<engine::Canvas>().LayoutToScreen();
  engine::GameObject& object = canvasObject.CreateChild("Grid");
  auto& view = object.AddComponent<SpriteGridView>();
  engine.Tick(1.0f / 60);
  const GridData picture = Picture20();
  view.Generate(LevelStyle{}, picture);
  ViewEvents events;
  events.view = &view;
  LevelGridRules rules;
  std::vector<engine::Vec2Int> order;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      if (picture.IsGoodCell(x, y)) order.emplace_back(x, y);
    }
  }
  size_t next = order.size();
  uint64_t allocations = 0;
  for (auto _ : state) {
    if (next == order.size()) {
      state.PauseTiming();
      rules.Setup(picture, &events);
      // A solve once through warms the pools.
      for (auto c : order) rules.ApplyInteraction(c, GridInteraction::FillBlank);
      rules.Setup(picture, &events);
      for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) view.RevealCell(x, y, CellStatus::Blank);
      }
      next = 0;
      state.ResumeTiming();
    }
    AllocScope scope;
    // A correct fill: the cell, its row and column, every line's groups, found lines and the
    // auto-fill of what they complete.
    rules.ApplyInteraction(order[next++], GridInteraction::FillBlank);
    allocations += scope.allocations();
  }
  state.counters["allocs/fill"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelFill20x20)->Unit(benchmark::kMicrosecond);

// A resource root with every asset of the game and one more level: a 20 × 20 picture fought by
// three monsters (the content a later issue brings, in the same form).
const std::string& GameAssets() {
  static const std::string root = engine::Resources::Root();
  return root;
}

std::string BenchAssets() {
  const fs::path root = fs::temp_directory_path() / "gridbound-bench-level-assets";
  fs::remove_all(root);
  fs::create_directories(root / "Levels");
  const fs::path assets = GameAssets();
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() == "Levels") continue;
    fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(assets / "Levels")) {
    fs::create_directory_symlink(entry.path(), root / "Levels" / entry.path().filename());
  }
  const fs::path level = root / "Levels" / "20x20_bench";
  fs::create_directories(level);
  engine::Image image(20, 20, engine::Color::White());
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      if (Filled(x, y)) image.SetPixel(x, y, engine::Color::Black());
    }
  }
  image.SavePng((level / "design.png").string());
  std::ofstream(level / "content.json") << R"({
    "monsterName": "", "monsterPrefab": "skeleton", "monsterLifeWeigth": 1, "attackTimer": 12,
    "monsterPrefab2": "ghost", "monsterLifeWeigth2": 1, "attackTimer2": 15,
    "monsterPrefab3": "golem", "monsterLifeWeigth3": 1, "attackTimer3": 18,
    "isBoss": false, "levelDesign": "Levels/20x20_bench/design", "animation": "", "animationClip": "",
    "chestGoldMin": 0, "chestGoldMax": 0, "useDefaultHitChances": true, "missChance": 0, "criticalChance": 0})";
  return root.string();
}

// Boots the game and enters the 20 × 20 level.
GameStateLevel* EnterBenchLevel(engine::Engine& engine) {
  engine::Resources::SetRoot(BenchAssets());
  Game* game = BootBenchGame(engine, "gridbound-bench-level");
  if (game == nullptr) return nullptr;
  auto* level = static_cast<GameStateLevel*>(game->states.GetState(Game::StateID::LEVEL));
  game->states.Play(Game::StateID::LEVEL, GameStateLevelInputs(5, "20x20_bench", false, BiomeID::Cave, nullptr, false));
  for (int frame = 0; frame < 120; ++frame) {
    engine.Tick(1.0f / 60);
    if (game->states.GetCurrentState() == level && game->states.nextState() == nullptr) return level;
  }
  return nullptr;
}

// The level frames' counters: the last frame's SDL calls, and per frame the items taken from
// the picture cache and the allocations.
void ReportLevelFrames(benchmark::State& state, const engine::OffscreenRenderer& offscreen, uint64_t allocations,
                       int64_t cachedItems) {
  const engine::RenderStats& stats = offscreen.stats();
  const auto perFrame = [&](double total) {
    return benchmark::Counter(total / static_cast<double>(state.iterations()));
  };
  state.counters["fills"] = stats.fillCalls;
  state.counters["copies"] = stats.copyCalls;
  state.counters["geometry"] = stats.geometryCalls;
  state.counters["cachedItems"] = perFrame(static_cast<double>(cachedItems));
  state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations));
}

// `fullDraw`: every frame drawn in full (the picture cache off), as when everything moves.
void LevelFrame20x20ThreeMonsters(benchmark::State& state, bool fullDraw) {
  engine::LogCapture quiet;
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  GameStateLevel* level = offscreen.ok() ? EnterBenchLevel(engine) : nullptr;
  if (level == nullptr || level->fight().MonsterCount() != 3) {
    state.SkipWithError("the 20 × 20 level did not start");
    return;
  }
  offscreen.renderer().SetPictureCache(!fullDraw);
  for (int i = 0; i < 30; ++i) {
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
  }
  uint64_t allocations = 0;
  int64_t cachedItems = 0;
  for (auto _ : state) {
    AllocScope scope;
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
    allocations += scope.allocations();
    cachedItems += offscreen.stats().cachedItems;
    // The player keeps full life: a level that ended would draw something else.
    level->fight().SetPlayerLife(level->fight().maxLife());
  }
  ReportLevelFrames(state, offscreen, allocations, cachedItems);
  engine::Resources::SetRoot(GameAssets());
}

void BM_LevelFrame20x20ThreeMonsters(benchmark::State& state) { LevelFrame20x20ThreeMonsters(state, false); }
BENCHMARK(BM_LevelFrame20x20ThreeMonsters)->Unit(benchmark::kMillisecond);
void BM_LevelFrame20x20ThreeMonstersFullDraw(benchmark::State& state) { LevelFrame20x20ThreeMonsters(state, true); }
BENCHMARK(BM_LevelFrame20x20ThreeMonstersFullDraw)->Unit(benchmark::kMillisecond);

// Three drops lie on strips, two effects play (a new one starts as one ends), and with
// `state.range(0)` the inventory pop-up is open over the level (which pauses it).
void LevelFrameWithItems(benchmark::State& state, bool fullDraw) {
  engine::LogCapture quiet;
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  GameStateLevel* level = offscreen.ok() ? EnterBenchLevel(engine) : nullptr;
  if (level == nullptr) {
    state.SkipWithError("the 20 × 20 level did not start");
    return;
  }
  for (ItemID item : {ItemID::Heart, ItemID::Fire, ItemID::Thunder}) {
    Zarn::EventDispatcher::global.Send(GiveItemEvent(item));
    level->items().DropItem(item, 1e6f);
  }
  offscreen.renderer().SetPictureCache(!fullDraw);
  const bool inventory = state.range(0) != 0;
  if (inventory) level->ShowInventory();
  FxManager* fx = FxManager::Get();
  auto keepTwoEffects = [&] {
    while (fx != nullptr && fx->activeCount() < 2) {
      fx->Spawn(fx->activeCount() == 0 ? FxID::HitCritical : FxID::ThunderImpact, {900, 500, 0});
    }
  };
  for (int i = 0; i < 30; ++i) {
    keepTwoEffects();
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
  }
  uint64_t allocations = 0;
  int64_t spawns = 0, cachedItems = 0;
  for (auto _ : state) {
    if (fx != nullptr && fx->activeCount() < 2) {
      // A spawn builds its objects (not per frame: every half second or so).
      state.PauseTiming();
      keepTwoEffects();
      ++spawns;
      state.ResumeTiming();
    }
    AllocScope scope;
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
    allocations += scope.allocations();
    cachedItems += offscreen.stats().cachedItems;
    level->fight().SetPlayerLife(level->fight().maxLife());
  }
  ReportLevelFrames(state, offscreen, allocations, cachedItems);
  state.counters["drops"] = static_cast<double>(level->items().activeDrops().size());
  state.counters["spawns"] = static_cast<double>(spawns);
  if (inventory) level->UseItem(-1);
  engine::Resources::SetRoot(GameAssets());
}
void BM_LevelFrameWithItems(benchmark::State& state) { LevelFrameWithItems(state, false); }
BENCHMARK(BM_LevelFrameWithItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_LevelFrameWithItemsFullDraw(benchmark::State& state) { LevelFrameWithItems(state, true); }
BENCHMARK(BM_LevelFrameWithItemsFullDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pause menu open over the level: its full-picture dim over everything the level shows.
void LevelFramePaused(benchmark::State& state, bool fullDraw) {
  engine::LogCapture quiet;
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  GameStateLevel* level = offscreen.ok() ? EnterBenchLevel(engine) : nullptr;
  if (level == nullptr) {
    state.SkipWithError("the 20 × 20 level did not start");
    return;
  }
  offscreen.renderer().SetPictureCache(!fullDraw);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::PAUSE));
  for (int i = 0; i < 60; ++i) {
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
  }
  if (!level->isPaused()) {
    state.SkipWithError("the pause menu did not open");
    return;
  }
  uint64_t allocations = 0;
  int64_t cachedItems = 0;
  for (auto _ : state) {
    AllocScope scope;
    engine.Tick(1.0f / 60);
    offscreen.Render(true);
    allocations += scope.allocations();
    cachedItems += offscreen.stats().cachedItems;
  }
  ReportLevelFrames(state, offscreen, allocations, cachedItems);
  engine::Resources::SetRoot(GameAssets());
}
void BM_LevelFramePaused(benchmark::State& state) { LevelFramePaused(state, false); }
BENCHMARK(BM_LevelFramePaused)->Unit(benchmark::kMillisecond);
void BM_LevelFramePausedFullDraw(benchmark::State& state) { LevelFramePaused(state, true); }
BENCHMARK(BM_LevelFramePausedFullDraw)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One second of the idle level as the game runs it: a tick and a draw (only when something
// changed) every 1/60 s, sleeping out the rest of each frame.
void BM_LevelIdleRealTime(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::Engine engine;
  engine::OffscreenRenderer offscreen;
  GameStateLevel* level = offscreen.ok() ? EnterBenchLevel(engine) : nullptr;
  if (level == nullptr) {
    state.SkipWithError("the 20 × 20 level did not start");
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::microseconds(16667);
  // The level's first moments (the front monster growing into place) are not idling.
  for (int frame = 0; frame < 60; ++frame) {
    engine.Tick(1.0f / 60);
    offscreen.Render();
  }
  int drawn = 0, frames = 0;
  double cpu = 0, wall = 0, renderSeconds = 0;
  for (auto _ : state) {
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = Clock::now();
    for (int frame = 0; frame < 60; ++frame) {
      const auto start = Clock::now();
      engine.Tick(1.0f / 60);
      const auto r0 = Clock::now();
      drawn += offscreen.Render() ? 1 : 0;
      renderSeconds += std::chrono::duration<double>(Clock::now() - r0).count();
      ++frames;
      std::this_thread::sleep_until(start + period);
    }
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(Clock::now() - wallStart).count();
    // The timers run on: an attack now and then is part of idling in a level. A level that
    // ended would idle differently, so the player keeps full life.
    level->fight().SetPlayerLife(level->fight().maxLife());
  }
  state.counters["core%"] = 100.0 * cpu / wall;
  state.counters["drawn/s"] = 60.0 * drawn / frames;
  state.counters["render%"] = 100.0 * renderSeconds / wall;
  engine::Resources::SetRoot(GameAssets());
}
BENCHMARK(BM_LevelIdleRealTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
