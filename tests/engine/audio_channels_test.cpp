/*
 * Checks how sounds take, keep and give up channels, and how their volume is worked out, on a
 * silent backend. Sources live in an empty scene, and engine ticks move time on by set amounts, so
 * clips end at known moments. Audio, its mixer and the master volume are reached through static
 * calls, so the fixture installs a fresh backend before a test and restores the master volume
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio_settings.h"
#include "engine/engine.h"
#include "engine/scene.h"

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// A clip of `seconds` at 44.1 kHz.
engine::AudioClipRef Clip(double seconds) {
  // The samples are a constant 1000, as only the length matters here: Clip(1) has 44100 of them.
  return AudioClip::FromSamples("clip", std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 1000), 44100);
}

engine::Scene* LoadEmptyScene() {
  engine::SceneManager::RegisterBuilder("AudioTest", [](engine::Scene&) {});
  return engine::SceneManager::LoadScene("AudioTest");
}

class AudioChannels : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::SilentAudioBackend>();
    // Taken before the move: afterwards Audio holds the backend and this pointer only observes it.
    silent = backend.get();
    Audio::UseBackend(std::move(backend));
  }
  void TearDown() override { engine::AudioSettings::SetMasterVolume(1); }
  AudioSource& NewSource() { return scene->CreateGameObject("s").AddComponent<AudioSource>(); }

  // Declared before scene, because members are initialised in order and the scene is to be loaded
  // once the engine exists.
  engine::Engine engine;
  engine::Scene* scene = LoadEmptyScene();
  engine::SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioChannels, EndedSoundsFreeTheirChannelAndAFullPoolDoubles) {
  auto clip = Clip(0.1);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < Audio::INITIAL_CHANNELS; ++i) {
    sources.push_back(&NewSource());
    sources.back()->clip = clip;
    sources.back()->Play();
  }
  EXPECT_EQ(Audio::channelCount(), Audio::INITIAL_CHANNELS);
  engine.Tick(0.2f);  // all ended
  EXPECT_EQ(Audio::busyChannelCount(), 0);
  for (AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());

  // Reused: as many sounds again fit without growing; one more doubles the pool.
  for (AudioSource* s : sources) s->Play();
  EXPECT_EQ(Audio::channelCount(), Audio::INITIAL_CHANNELS);
  AudioSource& extra = NewSource();
  extra.clip = clip;
  extra.Play();
  EXPECT_EQ(Audio::channelCount(), 2 * Audio::INITIAL_CHANNELS);
  EXPECT_TRUE(extra.isPlaying());
  EXPECT_EQ(Audio::busyChannelCount(), Audio::INITIAL_CHANNELS + 1);
}

TEST_F(AudioChannels, PitchSetsHowLongASoundLastsAndLoopsLastUntilStopped) {
  AudioSource& fast = NewSource();
  fast.clip = Clip(0.3);
  fast.pitch = 2;
  fast.Play();
  AudioSource& looped = NewSource();
  looped.clip = Clip(0.05);
  looped.loop = true;
  looped.Play();
  // At pitch 2 the 0.3 s clip lasts 0.15 s: still playing at 0.1 s, over at 0.2 s. The 0.05 s loop
  // has gone round several times by then.
  engine.Tick(0.1f);
  EXPECT_TRUE(fast.isPlaying());
  engine.Tick(0.1f);
  EXPECT_FALSE(fast.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  looped.Stop();
  EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioChannels, VolumeIsSourceTimesGroupsTimesMasterAndMuteSilences) {
  engine::AudioMixer& mixer = Audio::mixer();
  engine::AudioMixerGroup& master = mixer.AddGroup("Master", nullptr, 0.8f);
  engine::AudioMixerGroup& effects = mixer.AddGroup("Effects", &master, 0.5f);
  engine::AudioSettings::SetMasterVolume(0.5f);
  AudioSource& s = NewSource();
  s.clip = Clip(1);
  s.volume = 0.5f;
  s.outputAudioMixerGroup = &effects;
  s.Play();
  // Source 0.5, Effects 0.5, its parent Master 0.8 and the global 0.5 multiply to 0.1. The only
  // sound started is on channel 0.
  EXPECT_FLOAT_EQ(silent->channelVolume(0), 0.5f * 0.5f * 0.8f * 0.5f);
  s.mute = true;
  engine.Tick(0.01f);
  EXPECT_FLOAT_EQ(silent->channelVolume(0), 0.0f);
  EXPECT_TRUE(s.isPlaying());  // muted sounds keep playing
}

TEST_F(AudioChannels, SnapshotsGlideOverTheirTimeOrSwitchAtOnce) {
  engine::AudioMixer& mixer = Audio::mixer();
  engine::AudioMixerGroup& music = mixer.AddGroup("Music");
  engine::AudioMixerSnapshot& quiet = mixer.AddSnapshot("Dialog", {{&music, 0.2f}});
  engine::AudioMixerSnapshot& full = mixer.AddSnapshot("Default", {{&music, 1.0f}});
  mixer.TransitionTo(quiet, 1.0f);
  engine.Tick(0.5f);
  // Halfway from 1 to 0.2: 1 - 0.8 × 0.5 = 0.6.
  EXPECT_NEAR(music.volume(), 0.6f, 1e-5f);
  engine.Tick(0.5f);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f);
  EXPECT_FALSE(mixer.isTransitioning());
  // A time of 0 takes effect within the call, so no tick is needed before the check.
  mixer.TransitionTo(full, 0);
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
}

TEST_F(AudioChannels, OneMusicStreamASecondMusicSourceTakesIt) {
  auto track = AudioClip::FromMusicFile("track", "/nonexistent.mid");
  AudioSource& a = NewSource();
  AudioSource& b = NewSource();
  a.clip = b.clip = track;
  // Looping rules out a natural end, so the first source stops only because the second takes the
  // stream.
  a.loop = b.loop = true;
  a.Play();
  EXPECT_TRUE(a.isPlaying());
  b.Play();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  scene->CreateGameObject("x");  // nothing else is disturbed
  engine.Tick(0.1f);
  EXPECT_TRUE(b.isPlaying());
}

}  // namespace
