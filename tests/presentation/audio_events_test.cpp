/*
 * Plays sound events through a manager, a source pool and a silent backend, and checks which
 * sources are in use, how registry entries load and what the synthesised clips contain. A play
 * request takes a source from the pool, and later engine ticks return it once it has nothing left
 * to play, so the pool counts depend on how many ticks have run. The registry and clip library
 * tests need no scene and call those classes directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sfx_synth.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/audio_source_pool.h"
#include "presentation/audio/game_audio_mixer.h"
#include "presentation/audio/sfx_library.h"

using engine::AudioClip;

namespace {

// Makes a clip of constant samples whose count sets its length: 0.05 s gives about 2205 samples at
// 44100 Hz.
engine::AudioClipRef Clip(const char* name, double seconds) {
  return AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 500), 44100);
}

class AudioEvents : public ::testing::Test {
 protected:
  // The builder runs inside LoadScene, so pool and manager stay null until that last call. The
  // SHORT event is put in the registry before it, so the manager wakes with a filled registry.
  AudioEvents() {
    engine::Audio::UseBackend(std::make_unique<engine::SilentAudioBackend>());
    engine::SceneManager::RegisterBuilder("AudioEventsTest", [this](engine::Scene& scene) {
      engine::GameObject& audio = scene.CreateGameObject("Audio");
      pool = &audio.AddComponent<AudioSourcePool>();
      manager = &audio.AddComponent<AudioEventManager>();
      manager->audioSourcePool = pool;
      manager->eventRegistry = registry;
    });
    auto shortEvent = std::make_shared<AudioEventBasic>();
    shortEvent->clip = Clip("short", 0.05);
    registry->eventList.push_back({"SHORT", shortEvent});
    engine::SceneManager::LoadScene("AudioEventsTest");
  }

  engine::Engine engine;
  std::shared_ptr<AudioEventRegistry> registry = std::make_shared<AudioEventRegistry>();
  AudioSourcePool* pool = nullptr;
  AudioEventManager* manager = nullptr;
};

// A source is taken even though the identifier matches nothing, hence the used count of 1; one
// tick is enough to return it, as it never started playing.
TEST_F(AudioEvents, AnUnknownIdentifierPlaysNothingAndItsSourceComesBackNextFrame) {
  manager->Play("NO_SUCH_SOUND");
  EXPECT_EQ(pool->usedCount(), 1u);
  engine.Tick(0.016f);
  EXPECT_EQ(pool->usedCount(), 0u);
  EXPECT_EQ(pool->availableCount(), 1u);
  EXPECT_EQ(engine::Audio::busyChannelCount(), 0);
}

TEST_F(AudioEvents, TheCatalogueIdentifiersArePresentAndTheIdMatchIsExact) {
  SfxLibrary clips;
  AudioEventRegistry shipped;
  engine::LogCapture log;
  // Runs while the log is being captured, so a warning from loading the mixer would fail the test
  // as well.
  GameAudioMixer::EnsureLoaded();
  ASSERT_TRUE(shipped.LoadResource(clips));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0)
      << (log.lines().empty() ? "" : log.lines()[0].text);
  for (const char* id : {"START_LEVEL", "TELEPORT",    "DRAW_BLOCK",  "DRAW_CROSS", "MONSTER_DIE", "SPAWN_ITEM",
                         "LOOT_ITEM",   "UI_NAVIGATE", "UI_SUBMIT",   "UI_CANCEL",  "SHOP_BUY",    "SHOP_SELL",
                         "SHOP_REFUSE", "COIN",        "MONSTER_HIT", "CRITICAL",   "MISS",        "HEAL",
                         "FREEZE",      "FIRE",        "THUNDER",     "BOSS_SHOT",  "WIN",         "LOSE"}) {
    AudioEvent* e = shipped.FindEventByID(id);
    ASSERT_NE(e, nullptr) << id;
  }
  EXPECT_EQ(shipped.FindEventByID("draw_block"), nullptr);
}

// A tick of 0.1 s outlasts the 0.05 s clips. The final counts, one used and one available, add up
// to the same two sources, which shows that the third play created no new one.
TEST_F(AudioEvents, TwoEffectsAtOnceTakeTwoSourcesAndFinishedOnesAreReused) {
  manager->Play("SHORT");
  manager->Play("SHORT");
  EXPECT_EQ(pool->usedCount(), 2u);
  engine.Tick(0.1f);    // both end in this frame's audio update...
  engine.Tick(0.016f);  // ...and the pool takes them back in the next one
  EXPECT_EQ(pool->availableCount(), 2u);
  manager->Play("SHORT");
  EXPECT_EQ(pool->usedCount(), 1u);
  EXPECT_EQ(pool->availableCount(), 1u);
  EXPECT_EQ(pool->gameObject().GetComponent<engine::AudioSource>() != nullptr, true);
}

// These clips last 1 s, so after 0.1 s both must still be playing; the second play may not take
// over the first one's source.
TEST_F(AudioEvents, BareClipsPlayedTogetherEachKeepTheirSource) {
  auto a = Clip("a", 1.0), b = Clip("b", 1.0);
  manager->Play(a);
  manager->Play(b);
  engine.Tick(0.1f);
  EXPECT_EQ(pool->usedCount(), 2u);
  EXPECT_EQ(engine::Audio::busyChannelCount(), 2);
}

TEST(AudioEventRandom, OneClipAlwaysPlaysItAndRangesStayInside) {
  engine::Engine engine;
  engine::SceneManager::RegisterBuilder("RandomTest", [](engine::Scene&) {});
  engine::Scene* scene = engine::SceneManager::LoadScene("RandomTest");
  auto& source = scene->CreateGameObject("s").AddComponent<engine::AudioSource>();
  AudioEventRandom event;
  event.clips = {Clip("only", 0.1)};
  event.pitch = {0.9f, 1.1f};
  event.volume = {0.5f, 0.6f};
  // Pitch and volume are drawn at random, so one play proves little; fifty make a value outside
  // the ranges likely to show.
  for (int i = 0; i < 50; ++i) {
    event.Play(&source);
    EXPECT_EQ(source.clip, event.clips[0]);
    EXPECT_GE(source.pitch, 0.9f);
    EXPECT_LE(source.pitch, 1.1f);
    EXPECT_GE(source.volume, 0.5f);
    EXPECT_LE(source.volume, 0.6f);
  }
  event.Play(nullptr);  // no source: nothing happens
}

// The three entries end differently: one without a clip is dropped, one whose pitch range runs
// from 2 down to 1 is kept with a minimum of 1, and one naming an absent record is kept but
// silent.
TEST(AudioEventRegistry, BadEntriesWarnNamingThemAndAreSkippedOrMadeSafe) {
  SfxLibrary clips;
  AudioEventRegistry registry;
  engine::LogCapture log;
  registry.Load(nlohmann::ordered_json::parse(R"({"eventList": [
      {"ID": "NO_CLIP"},
      {"ID": "BAD_PITCH", "clip": "coin", "pitch": [2, 1]},
      {"ID": "MISSING_RECORD", "clip": "no_such_record"}]})"),
                "events.json", clips);
  EXPECT_TRUE(log.Contains("event NO_CLIP has neither"));
  EXPECT_TRUE(log.Contains("event BAD_PITCH has a bad \"pitch\""));
  EXPECT_TRUE(log.Contains("Sound no_such_record: no such record"));
  EXPECT_EQ(registry.FindEventByID("NO_CLIP"), nullptr);
  ASSERT_NE(registry.FindEventByID("BAD_PITCH"), nullptr);
  EXPECT_EQ(registry.FindEventByID("BAD_PITCH")->pitch.min, 1.0f);
  // A missing record still gives an event, with a silent clip.
  auto* missing = dynamic_cast<AudioEventBasic*>(registry.FindEventByID("MISSING_RECORD"));
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->clip->samples().empty());
}

// Clips come back at once and are rendered on the library's worker: each must hold exactly what
// the synthesiser makes of its record, also when the library is gone before anyone listened.
TEST(SfxLibrary, ClipsRenderedOnTheWorkerMatchTheSynthesiserAndOutliveTheLibrary) {
  const char* names[] = {"coin", "boss_shot", "chest_open"};
  std::vector<engine::AudioClipRef> clips;
  {
    // The inner block destroys the library before a clip is inspected, so the references in clips
    // are what keeps the results alive.
    SfxLibrary library;
    for (const char* name : names) clips.push_back(library.Get(name));
    EXPECT_EQ(library.Get("coin"), clips[0]);  // asked again: the same clip
  }
  for (size_t i = 0; i < clips.size(); ++i) {
    engine::JsonResource record = engine::Resources::LoadJson(std::string(SfxLibrary::FOLDER) + names[i]);
    ASSERT_TRUE(record.ok()) << names[i];
    const std::vector<int16_t> expected =
        engine::SfxSynth::ToPcm16(engine::SfxSynth::Render(engine::SfxParams::FromJson(record.value, names[i])));
    // Nothing waits here: the clips must already be finished once the library's destructor has
    // returned.
    ASSERT_TRUE(clips[i]->ready()) << names[i];
    // A failed render could leave both sides empty and equal, so the expected samples are required
    // to exist.
    EXPECT_FALSE(expected.empty()) << names[i];
    EXPECT_EQ(clips[i]->samples(), expected) << names[i];
    EXPECT_DOUBLE_EQ(clips[i]->length(), static_cast<double>(expected.size()) / engine::SfxSynth::SAMPLE_RATE);
  }
}

}  // namespace
