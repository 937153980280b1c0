#pragma once
// The audio backend on SDL_mixer: 44.1 kHz stereo 16-bit (SDL converts to the device), one
// channel per mixer channel with its own reusable buffer (a clip is resampled into it for its
// pitch, so playing allocates nothing once the buffer is large enough), and MIDI music through
// the mixer's FluidSynth decoder with a General MIDI sound font. Music files load on a thread of
// their own and stay loaded for the run.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr const char* DEFAULT_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  // Every loaded track carries a synthesiser with the whole sound font: only this many stay.
  static constexpr int MAX_LOADED_MUSICS = 3;

  // Opens the default device; nullptr, with the reason in `error`, when there is none. Needs
  // SDL started. `soundFont` empty: GRIDBOUND_SOUND_FONT from the environment, else the default.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error, const std::string& soundFont = {});
  ~SdlAudioBackend() override;

  const char* name() const override;
  void SetChannelCount(int count) override;
  void PlayChannel(int channel, const AudioClip& clip, float pitch, bool loop, float volume) override;
  void StopChannel(int channel) override;
  bool IsChannelPlaying(int channel) const override;
  void SetChannelVolume(int channel, float volume) override;
  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;

  // Queues the clip's file for the loader thread (a MIDI file takes tens of milliseconds to get
  // ready: its sound font and synthesiser); its play waits for the load only if it comes first.
  void PreloadMusic(const AudioClip& clip) override;
  // Loads (and keeps) a music file now; false when it cannot.
  bool LoadMusicNow(const std::string& file);
  // Music files held loaded (at most MAX_LOADED_MUSICS once a track has played since).
  int loadedMusicCount() const;

 private:
  SdlAudioBackend();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
