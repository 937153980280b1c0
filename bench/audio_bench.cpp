// Loading the sounds: rendering every effect record (done at boot) and reading the track list.
#include <benchmark/benchmark.h>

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
    benchmark::DoNotOptimize(registry.eventList.data());
  }
}
BENCHMARK(BM_RenderEverySoundEffect)->Unit(benchmark::kMillisecond);

// The track list only (the MIDI files load on the mixer's loader thread).
void BM_LoadMusicList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Musics::LoadResource());
}
BENCHMARK(BM_LoadMusicList)->Unit(benchmark::kMicrosecond);

}  // namespace
