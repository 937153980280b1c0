#pragma once
// A component that plays one clip at a time: volume, pitch, loop and mute as fields (changes to
// volume and mute reach a playing sound at the end of the frame), an output mixer group, and
// Play / Stop / isPlaying. Sample clips play on a channel of the audio system; a music clip takes
// the one music stream (a second source starting music stops the first).
#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioMixerGroup;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  AudioClipRef clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  // Starts by itself when its object is first enabled.
  bool playOnAwake = false;
  // Mixer group the sound is scaled by (nullptr: only the master volume).
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  // Restarts the clip from its beginning (nothing without a clip).
  void Play();
  void Stop();
  bool isPlaying() const;

  // The volume a playing sound has: volume × group chain × master, 0 when muted.
  float EffectiveVolume() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  friend class Audio;
  int _channel = -1;  // channel index, kMusicStream, or -1
  unsigned _generation = 0;
};

}  // namespace engine
