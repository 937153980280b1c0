#pragma once
// The one music player: one looping track at a time on the music channel, faded out before the
// next starts (no overlap), a second looping channel for ambient sound, and the mixer's default
// and dialog snapshots. Fades run on unscaled time, so they finish while the game is paused.
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "foundation/cross_fader.h"
#include "foundation/singleton_behaviour.h"

namespace engine {
class AudioSource;
class AudioMixerGroup;
class AudioMixerSnapshot;
class GameObject;
}  // namespace engine

class MusicManager : public Zarn::SingletonBehaviour<MusicManager> {
 public:
  static constexpr float SNAPSHOT_TRANSITION_TIME = 1.0f;
  static constexpr float MUSIC_FADE_OUT_TIME = 0.3f;

  class Channel {
   public:
    Channel(engine::GameObject& owner, bool loop);
    // Starts `clip` at full volume.
    void Play(const engine::AudioClipRef& clip);
    void FadeOut(float fadeTime);
    // Advances the fade, applies it, and stops the source once it is silent.
    void Update(float dt);
    bool IsFadingOut() const { return _fader.IsFading(); }
    engine::AudioSource* GetSource() const { return _source; }

   private:
    engine::AudioSource* _source;  // a component of the manager's object
    Zarn::CrossFader _fader;
  };

  class Scheduler {
   public:
    Channel* channel = nullptr;
    engine::AudioClipRef nextClip;
    // Starts the waiting clip once the channel is silent.
    void Update();
  };

  std::string defaultSnapshotName = "Default";
  std::string dialogSnapshotName = "Dialog";
  engine::AudioMixerGroup* mixerGroup = nullptr;  // set before the object wakes

  // Fades out what plays, then starts `clip` (none: fades out and plays nothing).
  void PlayMusic(const engine::AudioClipRef& clip);
  // Fades out over MUSIC_FADE_OUT_TIME; at once while muted.
  void StopMusic();
  void PlayAmbiant(const engine::AudioClipRef& clip);
  void StopAmbiant();
  void UseDialogMusicMix();
  void UseDefaultMusicMix(bool immediate);
  // The track keeps playing, silently.
  void MuteMusic(bool isMuted);

  engine::AudioClipRef CurrentMusic() const;
  bool isMusicMuted() const;
  bool isMusicPlaying() const;

 protected:
  // Builds the channels; registers as the instance when first enabled.
  void Awake() override;
  void Update() override;

 private:
  // Built in Awake, when the object exists to carry their sources.
  std::optional<Channel> _musicChannel, _ambianceChannel;
  Scheduler _musicScheduler, _ambianceScheduler;
  engine::AudioMixerSnapshot* _defaultSnapshot = nullptr;
  engine::AudioMixerSnapshot* _dialogSnapshot = nullptr;
};
