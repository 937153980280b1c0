#pragma once
// A sound the game can play: either samples in memory (a rendered effect, mono 16-bit at the
// mixer's rate) or a music file streamed by the mixer (a MIDI track). Clips are shared, immutable
// assets that live as long as something holds them. Samples may still be on their way (rendered
// on a worker): the clip exists at once and its first reader waits for them.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  enum class Kind { Samples, Music };

  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> mono, int sampleRate);
  // Samples another thread delivers; reading them (or the length) before they arrive waits.
  static std::shared_ptr<const AudioClip> FromPendingSamples(std::string name,
                                                             std::shared_future<std::vector<int16_t>> mono,
                                                             int sampleRate);
  // `file` may not exist (the music was not built): the clip then plays silently.
  static std::shared_ptr<const AudioClip> FromMusicFile(std::string name, std::string file);

  const std::string& name() const { return _name; }
  Kind kind() const { return _kind; }
  const std::vector<int16_t>& samples() const { return _pending.valid() ? _pending.get() : _samples; }
  // Whether the samples are there (never waits).
  bool ready() const;
  int sampleRate() const { return _sampleRate; }
  const std::string& file() const { return _file; }
  // Seconds; 0 for music (its length is the player's business).
  double length() const;

 private:
  AudioClip() = default;
  std::string _name;
  Kind _kind = Kind::Samples;
  std::vector<int16_t> _samples;
  std::shared_future<std::vector<int16_t>> _pending;
  int _sampleRate = 44100;
  std::string _file;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
