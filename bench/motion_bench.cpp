// Per-frame motion: running tweens, animators on a crowd of sprites, a frame mesh rebuild and a
// timeline's calls. Each reports its allocations per frame, which must be 0 once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "presentation/border_mesh.h"
#include "presentation/timeline.h"
#include "presentation/tween_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ReportAllocations(benchmark::State& state, uint64_t allocations) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// 100 tweens always running: a third each of position, scale and colour, restarted as they end
// (so adding and removing tweens is measured too).
void BM_Tweens100(benchmark::State& state) {
  engine::Engine engine;
  SimpleTween::TweenSystem tweens;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject& o = engine::CreateGameObject("tweened");
    o.CreateChild("bar").AddComponent<engine::UIImage>();
    o.CreateChild("icon").AddComponent<engine::UIImage>();
    objects.push_back(&o);
  }
  auto restart = [&](int i) {
    engine::GameObject* o = objects[static_cast<size_t>(i)];
    const float duration = 0.2f + 0.01f * static_cast<float>(i % 20);
    switch (i % 3) {
      case 0:
        tweens.Position(o, {static_cast<float>(i % 7), 1, 0}, duration, 777);
        break;
      case 1:
        tweens.Scale(o, 1.5f, duration, 1);
        break;
      default:
        tweens.UIColor(o, {1, 1, 1, 0}, duration, 2);
        break;
    }
  };
  auto keepHundred = [&](int& next) {
    while (tweens.count() < 100) restart(next++ % 100);
  };
  int next = 0;
  keepHundred(next);
  for (int warm = 0; warm < 120; ++warm) {  // every tween has ended and restarted at least once
    tweens.Update(kFrame);
    keepHundred(next);
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocScope scope;
    tweens.Update(kFrame);
    keepHundred(next);
    allocations += scope.allocations();
  }
  ReportAllocations(state, allocations);
}
BENCHMARK(BM_Tweens100);

class StepCounter : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  int steps = 0;
  void OnAnimationEvent(const engine::AnimationEvent&) override { ++steps; }
};

// 30 monsters: a 4-frame idle at 8 frames a second with a bob, a footstep event per cycle, and
// every 90 frames a hit (a red flash) that goes back to the idle by itself.
void BM_Animator30(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::SpritePtr> frames;
  frames.reserve(4);
  for (int i = 0; i < 4; ++i) frames.push_back(engine::Sprite::Create(engine::Image(16, 16)));
  auto idle = std::make_shared<engine::AnimationClip>("idle", true);
  idle->SpriteSequence("", frames, 8)
      .Position("", {{0, {0, 0, 0}}, {0.25f, {0, 0.05f, 0}}, {0.5f, {0, 0, 0}}})
      .Event(0.25f, "Step");
  auto hit = std::make_shared<engine::AnimationClip>("hit", false);
  hit->Tint("", {{0, {1, 0.2f, 0.2f, 1}}, {0.3f, {1, 1, 1, 1}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", idle).AddState("hit", hit, 1, "idle");

  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 30; ++i) {
    engine::GameObject& monster = engine::CreateGameObject("monster");
    monster.AddComponent<engine::SpriteRenderer>();
    monster.AddComponent<StepCounter>();
    auto& animator = monster.AddComponent<engine::Animator>();
    animator.SetController(controller);
    animator.RestartCurrentAt(static_cast<float>(i) / 30.0f);
    animators.push_back(&animator);
  }
  const int hitHash = engine::Animator::StringToHash("hit");
  long long frame = 0;
  auto tick = [&] {
    if (++frame % 90 == 0) {
      for (engine::Animator* a : animators) a->Play(hitHash);
    }
    engine.Tick(kFrame);
  };
  for (int warm = 0; warm < 200; ++warm) tick();
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocScope scope;
    tick();
    allocations += scope.allocations();
  }
  ReportAllocations(state, allocations);
}
BENCHMARK(BM_Animator30);

// The grid's frame rebuilt at a new size, as a resize does.
void BM_BorderMeshRebuild(benchmark::State& state) {
  engine::Engine engine;
  auto& frame = engine::CreateGameObject("frame").AddComponent<BorderMesh>();
  frame.GenerateMesh();
  uint64_t allocations = 0;
  float size = 1;
  for (auto _ : state) {
    AllocScope scope;
    frame.width = size;
    frame.height = size * 0.75f;
    frame.GenerateMesh();
    size = size > 20 ? 1 : size + 0.5f;
    allocations += scope.allocations();
  }
  ReportAllocations(state, allocations);
}
BENCHMARK(BM_BorderMeshRebuild);

// A teleport-like timeline of nine calls with arguments, run to its end.
void BM_TimelineRun(benchmark::State& state) {
  Timeline timeline;
  int sink = 0;
  timeline.Call(
      0, [&](bool on) { sink += on; }, true);
  timeline.Call(
      0.5f, [&](float a, float b, float c) { sink += static_cast<int>(a + b + c); }, 0.49f, 0.f, 1.f);
  timeline.Call(0.5f, [&] { ++sink; });
  timeline.Call(
      0.5f, [&](const std::string& id) { sink += static_cast<int>(id.size()); }, "TELEPORT");
  timeline.Call(
      1, [&](bool on) { sink += on; }, false);
  timeline.Call(1, [&] { ++sink; });
  timeline.Call(
      1, [&](float a, float b, float c) { sink += static_cast<int>(a + b + c); }, 0.5f, 1.f, 0.f);
  timeline.Call(1, [&] { ++sink; });
  timeline.Call(1.5f, [&] { ++sink; });
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocScope scope;
    timeline.Run();
    while (!timeline.Update(kFrame)) {
    }
    allocations += scope.allocations();
  }
  benchmark::DoNotOptimize(sink);
  state.counters["allocs/run"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimelineRun);

}  // namespace
