/*
 * Counts down time per channel in place of producing sound. PlayChannel turns clip length and
 * pitch into remaining seconds, Update subtracts the frame time from them, and IsChannelPlaying
 * reports the flag that Update or StopChannel clears. Channels exist only once SetChannelCount has
 * made them; calls with an index outside that range do nothing, and the queries answer false or 0.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>

namespace engine {

// Only grows: a smaller count leaves existing channels and their playback state untouched.
void SilentAudioBackend::SetChannelCount(int count) {
  if (count > static_cast<int>(_channels.size())) _channels.resize(static_cast<size_t>(count));
}

void SilentAudioBackend::PlayChannel(int channel, const AudioClip& clip, float pitch, bool loop, float volume) {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return;
  Channel& c = _channels[static_cast<size_t>(channel)];
  c.playing = clip.length() > 0;
  c.loop = loop;
  // A 2 s clip at pitch 2 lasts 1 s. The 0.01 floor keeps the divisor positive for a zero or
  // negative pitch.
  c.remaining = clip.length() / std::max(0.01f, pitch);
  c.volume = volume;
}

void SilentAudioBackend::StopChannel(int channel) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size()))
    _channels[static_cast<size_t>(channel)].playing = false;
}

bool SilentAudioBackend::IsChannelPlaying(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_channels.size()) &&
         _channels[static_cast<size_t>(channel)].playing;
}

void SilentAudioBackend::SetChannelVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size()))
    _channels[static_cast<size_t>(channel)].volume = volume;
}

float SilentAudioBackend::channelVolume(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return 0;
  return _channels[static_cast<size_t>(channel)].volume;
}

void SilentAudioBackend::PlayMusic(const AudioClip&, bool loop, float volume) {
  _musicPlaying = true;
  _musicLoops = loop;
  _musicVolume = volume;
}

void SilentAudioBackend::StopMusic() { _musicPlaying = false; }

void SilentAudioBackend::Update(float unscaledDeltaTime) {
  for (Channel& c : _channels) {
    if (!c.playing || c.loop) continue;
    c.remaining -= unscaledDeltaTime;
    if (c.remaining <= 0) c.playing = false;
  }
  if (_musicPlaying && !_musicLoops) _musicPlaying = false;
}

}  // namespace engine
