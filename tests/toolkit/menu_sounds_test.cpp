/*
 * Checks that menu events sent through the global dispatcher end up as playing sounds. A small
 * scene holds the source pool, the audio event manager and the sound component, and a silent
 * backend stands in for real output. What was played is judged by the number of busy channels.
 */
#include "toolkit/menu_sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "foundation/event_dispatcher.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/audio_source_pool.h"

namespace {

// 4410 samples at a rate of 44100, all at one constant level.
engine::AudioClipRef Clip(const char* name) {
  return engine::AudioClip::FromSamples(name, std::vector<int16_t>(4410, 500), 44100);
}

class MenuSoundsTest : public ::testing::Test {
 protected:
  MenuSoundsTest() {
    engine::Audio::UseBackend(std::make_unique<engine::SilentAudioBackend>());
    // Only these two ids get a clip; the test relies on UI_SUBMIT being absent.
    for (const char* id : {"UI_NAVIGATE", "UI_CANCEL"}) {
      auto event = std::make_shared<AudioEventBasic>();
      event->clip = Clip(id);
      registry->eventList.push_back({id, event});
    }
    // Built as a scene, so the manager has its registry before it wakes.
    engine::SceneManager::RegisterBuilder("MenuSoundsTest", [this](engine::Scene& scene) {
      engine::GameObject& audio = scene.CreateGameObject("Audio");
      auto& pool = audio.AddComponent<AudioSourcePool>();
      auto& manager = audio.AddComponent<AudioEventManager>();
      manager.audioSourcePool = &pool;
      manager.eventRegistry = registry;
      audio.AddComponent<Zarn::MenuSounds>();
    });
    // The builder captures `this`, so the scene is loaded here, while the fixture is alive.
    engine::SceneManager::LoadScene("MenuSoundsTest");
  }

  engine::Engine engine;
  std::shared_ptr<AudioEventRegistry> registry = std::make_shared<AudioEventRegistry>();
};

// No engine frame runs between the sends, so the counts add up: 1, then 2, then still 2.
TEST_F(MenuSoundsTest, AMoveAndAWayBackPlayTheirSoundsAndAButtonWithoutASoundPlaysNothing) {
  Zarn::EventDispatcher::global.Send(Zarn::MenuNavigationEvent("UI_NAVIGATE"));
  EXPECT_EQ(engine::Audio::busyChannelCount(), 1);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::BACK));
  EXPECT_EQ(engine::Audio::busyChannelCount(), 2);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::PLAY));  // UI_SUBMIT: not registered
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::NONE));
  EXPECT_EQ(engine::Audio::busyChannelCount(), 2);
}

// The mapping is static and needs neither a scene nor a registry.
TEST(MenuSounds, WaysBackCancelEverythingElseSubmits) {
  EXPECT_STREQ(Zarn::MenuSounds::SoundFor(Zarn::ButtonID::BACK), "UI_CANCEL");
  EXPECT_STREQ(Zarn::MenuSounds::SoundFor(Zarn::ButtonID::RESUME), "UI_CANCEL");
  EXPECT_STREQ(Zarn::MenuSounds::SoundFor(Zarn::ButtonID::PLAY), "UI_SUBMIT");
  EXPECT_STREQ(Zarn::MenuSounds::SoundFor(Zarn::ButtonID::OPTIONS), "UI_SUBMIT");
}

}  // namespace
