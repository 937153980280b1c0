#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "e2e_support.h"
#include "engine/audio/sound_stats.h"

namespace {

// SDL's disk driver writes what the game plays to a file: the title's music must be in it.
TEST(Audio, TheTitlePlaysAudibleMusicThroughTheRealMixer) {
  if (!std::filesystem::exists(std::filesystem::path(GRIDBOUND_BINARY).parent_path() / "Music" / "title.mid")) {
    GTEST_SKIP() << "the music was not built (no abc2midi)";
  }
  const std::string dir = TempFolder("audio");
  const std::string raw = dir + "/out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  // Paced frames (no --fixed-dt): the driver writes in real time, 3 seconds of it.
  GameRun run = RunGame({"--headless", "--frames", "180", "--data-dir", dir + "/data"});
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Audio: disk driver"), std::string::npos) << run.output;

  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 44100u * 4u) << "less than a second was written";
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  engine::SoundStats s = engine::SoundStats::OfPcm16(pcm.data(), pcm.size(), 2, 44100);
  EXPECT_GT(s.rms, 0.01f) << "the written audio is (nearly) silent";
  EXPECT_EQ(s.clipped, 0);
}

// Without a sound device the game says so once and plays on.
TEST(Audio, NoSoundDeviceIsOneLineNotAFailure) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  GameRun run = RunGame({"--headless", "--frames", "30", "--fixed-dt", "0.0166667"});
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("No sound device"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Loading took"), std::string::npos) << run.output;
}

}  // namespace
