/*
 * Steps an animator from idle to attack and back, one engine tick after each change, and checks
 * that the sound component starts and stops the object's audio source in step with the state.
 */
#include "presentation/audio/animation_sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

// A monster's growl heard exactly while its animator is in the "attack" state.
TEST(AnimationSound, PlaysWhileTheObjectsAnimatorIsInItsState) {
  engine::Audio::UseBackend(std::make_unique<engine::SilentAudioBackend>());
  engine::Engine engine;
  engine::GameObject& monster = engine::CreateGameObject("Monster");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", std::make_shared<engine::AnimationClip>("idle"));
  controller->AddState("attack", std::make_shared<engine::AnimationClip>("attack"));
  controller->SetDefaultState("idle");
  auto& animator = monster.AddComponent<engine::Animator>();
  animator.SetController(controller);
  auto& sound = monster.AddComponent<AnimationSound>();
  sound.animationStateName = "attack";
  // One second of samples (44100 at 44100 Hz) far outlasts the three ticks, 0.048 s in total, so
  // the silence at the end comes from leaving the state and not from the clip running out.
  sound.audioClip = engine::AudioClip::FromSamples("growl", std::vector<int16_t>(44100, 500), 44100);
  // No source was added by hand; adding AnimationSound is what brings it.
  engine::AudioSource* source = monster.GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);

  engine.Tick(0.016f);
  EXPECT_FALSE(source->isPlaying()) << "idle";
  animator.Play("attack");
  engine.Tick(0.016f);
  EXPECT_TRUE(source->isPlaying()) << "attacking";
  animator.Play("idle");
  engine.Tick(0.016f);
  EXPECT_FALSE(source->isPlaying()) << "stopped as the state was left";
  engine::Audio::UseBackend(nullptr);
}

}  // namespace
