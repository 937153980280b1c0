/*
 * Shares a set of backend channels and one music stream among the AudioSources. A playing source
 * and its voice point at each other, the source by channel number and the voice by owner, and
 * Play, Stop and Update keep both sides in step. Update also frees voices whose sound has ended
 * and passes on changed volumes. All of it works on one shared state without a lock, so calls must
 * not overlap between threads.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio_settings.h"
#include "engine/log.h"

namespace engine {

namespace {

// A null owner marks a free voice. The owner is not owned: a source gives up its voice in its
// destructor.
struct Voice {
  AudioSource* owner = nullptr;
  unsigned generation = 0;
  // The volume the backend last got, so that Update sends only changes.
  float sentVolume = -1;
};

struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  AudioMixer mixer;
  std::vector<Voice> channels;
  Voice music;
  bool listener = true;

  AudioState() { Grow(Audio::INITIAL_CHANNELS); }
  // The voice list and the backend must have the same count, since one index serves both. Existing
  // voices keep their places.
  void Grow(int count) {
    channels.resize(static_cast<size_t>(count));
    backend->SetChannelCount(count);
  }
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

// Sounds are stopped on the old backend while it still exists, and they do not resume on the new
// one. Null selects the silent backend. The channel count carries over, including any growth.
void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  AudioState& s = State();
  for (size_t i = 0; i < s.channels.size(); ++i) {
    if (s.channels[i].owner != nullptr) Stop(*s.channels[i].owner);
  }
  if (s.music.owner != nullptr) Stop(*s.music.owner);
  s.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  s.backend->SetChannelCount(static_cast<int>(s.channels.size()));
}

AudioBackend& Audio::backend() { return *State().backend; }
AudioMixer& Audio::mixer() { return State().mixer; }
int Audio::channelCount() { return static_cast<int>(State().channels.size()); }

int Audio::busyChannelCount() {
  int busy = 0;
  const AudioState& s = State();
  for (size_t i = 0; i < s.channels.size(); ++i) {
    // An owner can remain after its sound has ended, until the next Update, so the backend is
    // asked too.
    if (s.channels[i].owner != nullptr && s.backend->IsChannelPlaying(static_cast<int>(i))) ++busy;
  }
  return busy;
}

void Audio::Play(AudioSource& source) {
  AudioState& s = State();
  // A source holds at most one voice, so playing it again restarts the sound. This also silences a
  // source whose clip has been removed.
  Stop(source);
  if (!source.clip) return;
  const float volume = source.EffectiveVolume();
  const unsigned generation = ++source._generation;
  if (source.clip->kind() == AudioClip::Kind::Music) {
    // There is one music stream, so a new track takes it over and the previous source must forget
    // it.
    if (s.music.owner != nullptr) s.music.owner->_channel = -1;
    s.music = {&source, generation, volume};
    source._channel = MUSIC_STREAM;
    s.backend->PlayMusic(*source.clip, source.loop, volume);
    return;
  }
  int channel = -1;
  for (size_t i = 0; i < s.channels.size(); ++i) {
    Voice& v = s.channels[i];
    // A voice whose sound has ended can be reused before Update clears it; its old owner is
    // detached first.
    if (v.owner == nullptr || !s.backend->IsChannelPlaying(static_cast<int>(i))) {
      if (v.owner != nullptr) v.owner->_channel = -1;
      channel = static_cast<int>(i);
      break;
    }
  }
  if (channel < 0) {
    // With every channel busy the count doubles and the first new index is used: 16 busy channels
    // grow to 32 and the sound gets channel 16.
    channel = static_cast<int>(s.channels.size());
    s.Grow(channel * 2);
    Log::Info("Audio channels: {0}.", channel * 2);
  }
  s.channels[static_cast<size_t>(channel)] = {&source, generation, volume};
  source._channel = channel;
  s.backend->PlayChannel(channel, *source.clip, source.pitch, source.loop, volume);
}

void Audio::Stop(AudioSource& source) {
  AudioState& s = State();
  const int channel = source._channel;
  source._channel = -1;
  if (channel == MUSIC_STREAM) {
    if (s.music.owner == &source) {
      s.backend->StopMusic();
      s.music = {};
    }
  } else if (channel >= 0 && channel < static_cast<int>(s.channels.size())) {
    Voice& v = s.channels[static_cast<size_t>(channel)];
    // The channel may have passed to another source, whose sound must not be cut off.
    if (v.owner == &source) {
      s.backend->StopChannel(channel);
      v = {};
    }
  }
}

bool Audio::IsPlaying(const AudioSource& source) {
  const AudioState& s = State();
  if (source._channel == MUSIC_STREAM) return s.music.owner == &source && s.backend->IsMusicPlaying();
  if (source._channel < 0 || source._channel >= static_cast<int>(s.channels.size())) return false;
  const Voice& v = s.channels[static_cast<size_t>(source._channel)];
  // The generation must match the source's latest Play, so a voice left from an earlier one does
  // not count.
  return v.owner == &source && v.generation == source._generation && s.backend->IsChannelPlaying(source._channel);
}

void Audio::Update(float unscaledDeltaTime) {
  AudioState& s = State();
  // Mixer and backend advance first, so the volumes and playing states read below belong to this
  // step.
  s.mixer.Update(unscaledDeltaTime);
  s.backend->Update(unscaledDeltaTime);
  for (size_t i = 0; i < s.channels.size(); ++i) {
    Voice& v = s.channels[i];
    if (v.owner == nullptr) continue;
    const int channel = static_cast<int>(i);
    if (!s.backend->IsChannelPlaying(channel)) {
      v.owner->_channel = -1;
      v = {};
      continue;
    }
    const float volume = v.owner->EffectiveVolume();
    if (volume != v.sentVolume) {
      s.backend->SetChannelVolume(channel, volume);
      v.sentVolume = volume;
    }
  }
  if (s.music.owner != nullptr) {
    if (!s.backend->IsMusicPlaying()) {
      s.music.owner->_channel = -1;
      s.music = {};
    } else {
      const float volume = s.music.owner->EffectiveVolume();
      if (volume != s.music.sentVolume) {
        s.backend->SetMusicVolume(volume);
        s.music.sentVolume = volume;
      }
    }
  }
}

// Stops every voice and restores a new mixer and an enabled listener; the backend and the number
// of channels stay.
void Audio::Reset() {
  AudioState& s = State();
  for (size_t i = 0; i < s.channels.size(); ++i) {
    if (s.channels[i].owner != nullptr) Stop(*s.channels[i].owner);
  }
  if (s.music.owner != nullptr) Stop(*s.music.owner);
  s.mixer = AudioMixer();
  s.listener = true;
}

void Audio::SetListenerEnabled(bool enabled) { State().listener = enabled; }
bool Audio::listenerEnabled() { return State().listener; }

// Without this a voice would keep a pointer to a destroyed source, which Update would then use.
AudioSource::~AudioSource() { Audio::Stop(*this); }

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() { Audio::Play(*this); }
void AudioSource::Stop() { Audio::Stop(*this); }
bool AudioSource::isPlaying() const { return Audio::IsPlaying(*this); }

float AudioSource::EffectiveVolume() const {
  if (mute || !Audio::listenerEnabled()) return 0.0f;
  // Only the source's own volume is clamped, and NaN or infinity counts as silence. A volume of
  // 1.5 becomes 1, and with a group at 0.5 and a master of 0.8 the result is 0.4.
  float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (outputAudioMixerGroup != nullptr) v *= outputAudioMixerGroup->EffectiveVolume();
  return v * AudioSettings::masterVolume();
}

}  // namespace engine
