#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_audio_backend.h"

namespace {

// One note, a quarter long: the smallest file the mixer's MIDI decoder takes.
void WriteMidi(const std::string& path) {
  static const unsigned char kMidi[] = {'M', 'T',  'h', 'd', 0,  0,    0,  6,  0, 0,    0,    1, 0, 96,  //
                                        'M', 'T',  'r', 'k', 0,  0,    0,  12,                           //
                                        0,   0x90, 60,  64,  96, 0x80, 60, 64, 0, 0xFF, 0x2F, 0};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kMidi), sizeof kMidi);
}

// Each loaded track holds a whole synthesiser: tracks loaded ahead (a preload, a track asked for
// and replaced before it began) count toward the limit like played ones, so memory stays bounded.
TEST(SdlMusicCache, TracksLoadedAheadAndNeverPlayedCountTowardTheLimit) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char pattern[] = "/tmp/gridbound-test-music-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  std::string error;
  auto backend = engine::SdlAudioBackend::Open(error);
  ASSERT_NE(backend, nullptr) << error;
  const int tracks = engine::SdlAudioBackend::MAX_LOADED_MUSICS + 3;
  for (int i = 0; i < tracks; ++i) WriteMidi(folder + "/" + std::to_string(i) + ".mid");
  if (!backend->LoadMusicNow(folder + "/0.mid")) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "no MIDI decoder or General MIDI sound font here";
  }
  for (int i = 1; i < tracks - 1; ++i) ASSERT_TRUE(backend->LoadMusicNow(folder + "/" + std::to_string(i) + ".mid"));
  backend->PlayMusic(*engine::AudioClip::FromMusicFile("last", folder + "/" + std::to_string(tracks - 1) + ".mid"),
                     true, 1.0f);
  EXPECT_TRUE(backend->IsMusicPlaying());
  EXPECT_EQ(backend->loadedMusicCount(), engine::SdlAudioBackend::MAX_LOADED_MUSICS);
  backend->StopMusic();
  backend.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
