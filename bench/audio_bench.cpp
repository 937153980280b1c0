// Loading the sounds: every effect record read and rendered (at boot, on the library's worker),
// what of it the game's thread waits for, and reading the track list.
#include <benchmark/benchmark.h>

#include <memory>

#include "presentation/audio/audio_event_registry.h"
#include "presentation/audio/game_audio_mixer.h"
#include "presentation/audio/musics.h"
#include "presentation/audio/sfx_library.h"

namespace {

void BM_RenderEverySoundEffect(benchmark::State& state) {
  GameAudioMixer::EnsureLoaded();
  for (auto _ : state) {
    SfxLibrary clips;  // fresh: every record is read and rendered again
    AudioEventRegistry registry;
    registry.LoadResource(clips);
    clips.WaitUntilRendered();
    benchmark::DoNotOptimize(registry.eventList.data());
  }
}
BENCHMARK(BM_RenderEverySoundEffect)->Unit(benchmark::kMillisecond);

// The boot's share: records read and handed to the worker; the rendering goes on meanwhile.
void BM_QueueEverySoundEffect(benchmark::State& state) {
  GameAudioMixer::EnsureLoaded();
  for (auto _ : state) {
    auto clips = std::make_unique<SfxLibrary>();
    AudioEventRegistry registry;
    registry.LoadResource(*clips);
    benchmark::DoNotOptimize(registry.eventList.data());
    state.PauseTiming();
    clips.reset();  // joins the worker
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QueueEverySoundEffect)->Unit(benchmark::kMillisecond);

// The track list only (the MIDI files load on the mixer's loader thread).
void BM_LoadMusicList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Musics::LoadResource());
}
BENCHMARK(BM_LoadMusicList)->Unit(benchmark::kMicrosecond);

}  // namespace
