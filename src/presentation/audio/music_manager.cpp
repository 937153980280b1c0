/*
 * Runs two channels, music and ambience, each with a source, a fader and a scheduler that holds
 * one waiting clip. A play request starts nothing itself: it fades out what plays and stores the
 * clip. Update then steps the fade, stops the silent source and lets the scheduler start what
 * waits. Channel requests made before Awake do nothing.
 */
#include "presentation/audio/music_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

MusicManager::Channel::Channel(engine::GameObject& owner, bool loop)
    : _source(&owner.AddComponent<engine::AudioSource>()) {
  _source->playOnAwake = false;
  _source->loop = loop;
}

void MusicManager::Channel::Play(const engine::AudioClipRef& clip) {
  _source->clip = clip;
  _source->Play();
  // Brings the level back up after an earlier fade-out; left at 0, it would make the next Update
  // stop the new clip.
  _fader.FadeToChannel1(0);
  _source->volume = _fader.Channel1();
}

void MusicManager::Channel::FadeOut(float fadeTime) { _fader.FadeToChannel2(fadeTime); }

void MusicManager::Channel::Update(float dt) {
  _fader.Update(dt);
  // A fade summed from frame steps can stop a hair above 0: that is silence too.
  constexpr float kSilent = 1e-5f;
  // A level of 0.000004 counts as 0 and stops the source. Without this the looping clip would play
  // on unheard and the scheduler would keep waiting.
  const float level = _fader.Channel1() <= kSilent ? 0.0f : _fader.Channel1();
  _source->volume = level;
  if (_source->isPlaying() && level <= 0) _source->Stop();
}

void MusicManager::Scheduler::Update() {
  if (channel == nullptr || !nextClip) return;
  if (channel->GetSource()->isPlaying()) return;
  channel->Play(nextClip);
  // Cleared so the clip starts once and does not come back when the channel is stopped later.
  nextClip = nullptr;
}

void MusicManager::Awake() {
  _musicChannel.emplace(gameObject(), true);
  // The schedulers point into the optionals, so these must not be rebuilt without setting the
  // pointers again.
  _musicScheduler.channel = &*_musicChannel;
  _ambianceChannel.emplace(gameObject(), true);
  _ambianceScheduler.channel = &*_ambianceChannel;
  _musicChannel->GetSource()->outputAudioMixerGroup = mixerGroup;
  engine::AudioMixer& mixer = engine::Audio::mixer();
  // Looked up once, so the mixer's snapshots must be loaded before this object wakes.
  _defaultSnapshot = mixer.FindSnapshot(defaultSnapshotName);
  _dialogSnapshot = mixer.FindSnapshot(dialogSnapshotName);
  if (_defaultSnapshot == nullptr || _dialogSnapshot == nullptr) {
    engine::Log::Warning("The mixer has no \"{0}\" or \"{1}\" snapshot: dialogs do not change the mix.",
                         defaultSnapshotName, dialogSnapshotName);
  }
  // Registration waits for the first OnEnable (the base does it there).
}

void MusicManager::Update() {
  if (!_musicChannel) return;
  const float dt = engine::Time::unscaledDeltaTime();
  // The channel goes before its scheduler, so a fade that ends in this frame lets the next clip
  // start in the same frame.
  _musicChannel->Update(dt);
  _musicScheduler.Update();
  _ambianceChannel->Update(dt);
  _ambianceScheduler.Update();
}

void MusicManager::PlayMusic(const engine::AudioClipRef& clip) {
  if (!_musicChannel) return;
  if (_musicChannel->GetSource()->isPlaying()) StopMusic();
  // Set after StopMusic, which clears it. A second request during the fade replaces the waiting
  // clip.
  _musicScheduler.nextClip = clip;
  // Loaded in the background while the current track fades out.
  if (clip) engine::Audio::backend().PreloadMusic(*clip);
}

void MusicManager::StopMusic() {
  if (!_musicChannel) return;
  _musicChannel->FadeOut(isMusicMuted() ? 0.0f : MUSIC_FADE_OUT_TIME);
  _musicScheduler.nextClip = nullptr;
}

void MusicManager::PlayAmbiant(const engine::AudioClipRef& clip) {
  if (!_ambianceChannel) return;
  if (_ambianceChannel->GetSource()->isPlaying()) _ambianceChannel->FadeOut(MUSIC_FADE_OUT_TIME);
  _ambianceScheduler.nextClip = clip;
}

void MusicManager::StopAmbiant() {
  if (!_ambianceChannel) return;
  _ambianceChannel->FadeOut(MUSIC_FADE_OUT_TIME);
  _ambianceScheduler.nextClip = nullptr;
}

void MusicManager::UseDialogMusicMix() {
  if (_dialogSnapshot != nullptr) engine::Audio::mixer().TransitionTo(*_dialogSnapshot, SNAPSHOT_TRANSITION_TIME);
}

void MusicManager::UseDefaultMusicMix(bool immediate) {
  if (_defaultSnapshot != nullptr) {
    engine::Audio::mixer().TransitionTo(*_defaultSnapshot, immediate ? 0.0f : SNAPSHOT_TRANSITION_TIME);
  }
}

void MusicManager::MuteMusic(bool isMuted) {
  // Uses the mute flag because Channel::Update rewrites the volume every frame.
  if (_musicChannel) _musicChannel->GetSource()->mute = isMuted;
}

engine::AudioClipRef MusicManager::CurrentMusic() const {
  // During a fade-out this is still the outgoing clip, not the waiting one.
  return _musicChannel ? _musicChannel->GetSource()->clip : nullptr;
}

bool MusicManager::isMusicMuted() const { return _musicChannel && _musicChannel->GetSource()->mute; }

bool MusicManager::isMusicPlaying() const { return _musicChannel && _musicChannel->GetSource()->isPlaying(); }
