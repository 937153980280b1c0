/*
 * Checks how a music manager changes tracks, fades, mutes and moves between mixer mixes, and how a
 * track table finds the next or matching track. The fixture installs a silent backend, builds the
 * mixer and loads a scene holding the manager. A test then makes a request and ticks the engine by
 * hand, because fades and glides progress only with ticks. The results are read from the audio
 * source's volume, the group's volume and the manager's own state.
 */
#include "presentation/audio/music_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "presentation/audio/musics.h"

using engine::AudioClip;

namespace {

constexpr float kFrame = 0.05f;

class MusicManagerTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists here. The group and its
  // snapshots come before LoadScene because the builder hands the group to the new component.
  MusicManagerTest() {
    engine::Audio::UseBackend(std::make_unique<engine::SilentAudioBackend>());
    engine::AudioMixer& mixer = engine::Audio::mixer();
    group = &mixer.AddGroup("Music");
    mixer.AddSnapshot("Default", {{group, 1.0f}});
    mixer.AddSnapshot("Dialog", {{group, 0.4f}});
    engine::SceneManager::RegisterBuilder("MusicTest", [this](engine::Scene& scene) {
      music = &scene.CreateGameObject("Music").AddComponent<MusicManager>();
      music->mixerGroup = group;
    });
    engine::SceneManager::LoadScene("MusicTest");
  }
  // The time scale is static, so a 0 left by one test has to be put back before the next one runs.
  ~MusicManagerTest() override { engine::Time::SetTimeScale(1); }

  engine::AudioSource& source() { return *music->gameObject().GetComponent<engine::AudioSource>(); }

  engine::Engine engine;
  engine::AudioMixerGroup* group = nullptr;
  MusicManager* music = nullptr;
  engine::AudioClipRef a = AudioClip::FromMusicFile("a", "a.mid"), b = AudioClip::FromMusicFile("b", "b.mid");
};

TEST_F(MusicManagerTest, TheOldTrackFadesOutCompletelyBeforeTheNextStarts) {
  music->PlayMusic(a);
  engine.Tick(kFrame);
  ASSERT_EQ(music->CurrentMusic(), a);
  ASSERT_TRUE(music->isMusicPlaying());

  music->PlayMusic(b);
  std::vector<float> volumes;
  // The limit of 10 ends the loop even if the switch to b never happens; the size check below then
  // fails.
  for (int i = 0; i < 10 && music->CurrentMusic() == a; ++i) {
    engine.Tick(kFrame);
    volumes.push_back(source().volume);
  }
  // 0.3 s at 0.05 s a frame: five frames of falling volume; in the sixth a reaches silence, stops,
  // and b starts at full volume in the same update.
  ASSERT_EQ(volumes.size(), 6u);
  // Stops at index 4, because volumes[5] already belongs to b and is higher.
  for (size_t i = 1; i < 5; ++i) EXPECT_LT(volumes[i], volumes[i - 1]);
  EXPECT_GT(volumes[4], 0.0f);
  EXPECT_FLOAT_EQ(volumes[5], 1.0f);
  EXPECT_EQ(music->CurrentMusic(), b);
  EXPECT_TRUE(music->isMusicPlaying());
}

TEST_F(MusicManagerTest, ReplayingTheSameTrackRestartsItAndNoneJustFadesOut) {
  music->PlayMusic(a);
  engine.Tick(kFrame);
  music->PlayMusic(a);
  EXPECT_TRUE(music->isMusicPlaying());  // fading
  // Seven frames are 0.35 s, just past the 0.3 s fade, so the track has restarted at full volume.
  for (int i = 0; i < 7; ++i) engine.Tick(kFrame);
  EXPECT_TRUE(music->isMusicPlaying());
  EXPECT_FLOAT_EQ(source().volume, 1.0f);

  music->PlayMusic(nullptr);
  for (int i = 0; i < 8; ++i) engine.Tick(kFrame);
  EXPECT_FALSE(music->isMusicPlaying());
}

TEST_F(MusicManagerTest, StopWhileMutedIsImmediateAndFadesIgnoreTheTimeScale) {
  music->PlayMusic(a);
  engine.Tick(kFrame);
  music->MuteMusic(true);
  EXPECT_TRUE(music->isMusicPlaying());  // muted music keeps playing
  // One tick is enough here, where an audible stop takes six.
  music->StopMusic();
  engine.Tick(kFrame);
  EXPECT_FALSE(music->isMusicPlaying());

  music->MuteMusic(false);
  music->PlayMusic(b);
  engine.Tick(kFrame);
  engine::Time::SetTimeScale(0);  // a paused game
  music->StopMusic();
  // The fade has to count unscaled time: at scale 0, scaled time would add nothing and the track
  // would play on.
  for (int i = 0; i < 7; ++i) engine.Tick(kFrame);
  EXPECT_FALSE(music->isMusicPlaying());
}

TEST_F(MusicManagerTest, DialogAndDefaultMixesGlideOrSwitchAtOnce) {
  music->UseDialogMusicMix();
  // The glide takes 1 s, so halfway from 1.0 to 0.4 is 0.7.
  engine.Tick(0.5f);
  EXPECT_NEAR(group->volume(), 0.7f, 1e-4f);
  engine.Tick(0.5f);
  EXPECT_NEAR(group->volume(), 0.4f, 1e-4f);
  // Glides from the current 0.4: 0.4 + 0.6 * 0.25 = 0.55.
  music->UseDefaultMusicMix(false);
  engine.Tick(0.25f);
  EXPECT_NEAR(group->volume(), 0.55f, 1e-4f);
  // No tick follows, so the switch must happen inside the call and override the unfinished glide.
  music->UseDefaultMusicMix(true);
  EXPECT_FLOAT_EQ(group->volume(), 1.0f);
}

TEST(Musics, NextMusicStepsThroughTheBiomesAfterTheBoss) {
  Musics m;
  m.boss = AudioClip::FromMusicFile("boss", "");
  auto v = AudioClip::FromMusicFile("v", ""), c = AudioClip::FromMusicFile("c", ""),
       other = AudioClip::FromMusicFile("o", "");
  // List order is the stepping order. The last biome wraps to the first, not to the boss, and a
  // track outside the table is returned unchanged.
  m.biomes = {{BiomeID::Village, v}, {BiomeID::Cave, c}};
  EXPECT_EQ(m.GetNextMusic(m.boss), v);
  EXPECT_EQ(m.GetNextMusic(v), c);
  EXPECT_EQ(m.GetNextMusic(c), v);
  EXPECT_EQ(m.GetNextMusic(other), other);
  EXPECT_EQ(m.FindLevelMusic(BiomeID::Cave), c);
  EXPECT_EQ(m.FindLevelMusic(BiomeID::Volcano), nullptr);
}

TEST(Musics, TheShippedListNamesEveryTrackAndEveryBiome) {
  Musics m = Musics::LoadResource();
  EXPECT_EQ(m.AllTracks().size(), 18u);
  for (int i = 0; i < BIOME_COUNT; ++i) EXPECT_NE(m.FindLevelMusic(static_cast<BiomeID>(i)), nullptr) << i;
}

}  // namespace
