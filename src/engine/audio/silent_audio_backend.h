#pragma once
// Plays nothing, but keeps time: a sample clip is playing until its length (divided by its pitch)
// has passed in Update, a looping one until stopped; looping music plays until stopped and music
// that does not loop ends at the next update.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  void SetChannelCount(int count) override;
  void PlayChannel(int channel, const AudioClip& clip, float pitch, bool loop, float volume) override;
  void StopChannel(int channel) override;
  bool IsChannelPlaying(int channel) const override;
  void SetChannelVolume(int channel, float volume) override;
  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return _musicPlaying; }
  void SetMusicVolume(float volume) override { _musicVolume = volume; }
  void Update(float unscaledDeltaTime) override;

  // For tests: what a channel or the music was last told.
  float channelVolume(int channel) const;
  float musicVolume() const { return _musicVolume; }

 private:
  struct Channel {
    bool playing = false;
    bool loop = false;
    double remaining = 0;
    float volume = 0;
  };
  std::vector<Channel> _channels;
  bool _musicPlaying = false;
  bool _musicLoops = false;
  float _musicVolume = 0;
};

}  // namespace engine
