#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioBackend::Impl {
  struct Channel {
    Mix_Chunk chunk{};
    std::vector<int16_t> pcm;  // interleaved stereo, reused from play to play
  };
  std::vector<std::unique_ptr<Channel>> channels;  // stable addresses: the mixer reads the chunks
  bool midi = false;                               // the MIDI decoder and a sound font are there
  bool silentMusic = false;                        // "playing" a track that could not be loaded
  std::string driver;

  // Music files by name, loaded by the loader thread or on demand; guarded by `lock`.
  std::mutex lock;
  std::condition_variable loaded;
  std::unordered_map<std::string, Mix_Music*> musics;  // nullptr: could not be loaded
  // Every loaded track carries a synthesiser with the whole sound font (about 8 MB), so only the
  // last few played or loaded stay loaded. Most recent last.
  std::deque<std::string> recent;
  std::deque<std::string> queue;
  std::string loading;  // the file the loader is on
  bool stopLoader = false;
  std::thread loader;

  // Without the lock: Mix_LoadMUS only builds a new decoder.
  static Mix_Music* Load(const std::string& file) {
    Mix_Music* music = nullptr;
    if (!file.empty() && std::filesystem::exists(file)) {
      music = Mix_LoadMUS(file.c_str());
      if (music == nullptr)
        Log::Warning("Could not load music {0}: {1}. The track plays silently.", file, Mix_GetError());
    } else {
      Log::Info("Music file {0} is missing: the track plays silently.", file.empty() ? "(none)" : file);
    }
    return music;
  }

  void LoaderLoop() {
    std::unique_lock<std::mutex> guard(lock);
    while (!stopLoader) {
      if (queue.empty()) {
        loaded.wait(guard);
        continue;
      }
      std::string file = std::move(queue.front());
      queue.pop_front();
      if (musics.contains(file)) continue;
      loading = std::move(file);
      guard.unlock();
      Mix_Music* music = Load(loading);
      guard.lock();
      Keep(loading, music);
      loading.clear();
      loaded.notify_all();
    }
  }

  // The loaded music for `file`, waiting for the loader when it is on that file or has it queued.
  Mix_Music* Get(const std::string& file) {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
      if (auto it = musics.find(file); it != musics.end()) return it->second;
      const bool pending = loading == file || std::find(queue.begin(), queue.end(), file) != queue.end();
      if (!pending) break;
      // Move it to the front so the wait is one load at most.
      if (loading != file) {
        queue.erase(std::find(queue.begin(), queue.end(), file));
        queue.push_front(file);
        loaded.notify_all();
      }
      loaded.wait(guard);
    }
    guard.unlock();
    Mix_Music* music = Load(file);
    guard.lock();
    return Keep(file, music);
  }

  // With the lock: files the game uses as loaded, in `recent` (so the limit counts a track that
  // was loaded ahead and never played); the music to use for the file.
  Mix_Music* Keep(const std::string& file, Mix_Music* music) {
    auto [it, inserted] = musics.emplace(file, music);
    if (!inserted) {
      // Loaded twice at once (a play that did not wait for a preload queued meanwhile).
      if (music != nullptr && music != it->second) Mix_FreeMusic(music);
      return it->second;
    }
    if (music != nullptr && std::find(recent.begin(), recent.end(), file) == recent.end()) recent.push_back(file);
    return music;
  }

  // Frees the tracks played least recently beyond the limit, never `current` (it is playing).
  void EvictBeyondLimit(const std::string& current) {
    std::lock_guard<std::mutex> guard(lock);
    recent.erase(std::remove(recent.begin(), recent.end(), current), recent.end());
    recent.push_back(current);
    while (recent.size() > static_cast<size_t>(MAX_LOADED_MUSICS)) {
      const std::string oldest = recent.front();
      recent.pop_front();
      if (auto it = musics.find(oldest); it != musics.end()) {
        if (it->second != nullptr) Mix_FreeMusic(it->second);
        musics.erase(it);
      }
    }
  }

  void StopLoader() {
    {
      std::lock_guard<std::mutex> guard(lock);
      stopLoader = true;
      queue.clear();
    }
    loaded.notify_all();
    if (loader.joinable()) loader.join();
  }
};

SdlAudioBackend::SdlAudioBackend() : _impl(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error, const std::string& soundFont) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const int decoders = Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  Impl& impl = *backend->_impl;
  const char* driver = SDL_GetCurrentAudioDriver();
  impl.driver = driver != nullptr ? driver : "unknown";

  std::string font = soundFont;
  if (font.empty()) {
    const char* env = std::getenv("GRIDBOUND_SOUND_FONT");
    font = env != nullptr && *env != '\0' ? env : DEFAULT_SOUND_FONT;
  }
  if ((decoders & MIX_INIT_MID) == 0) {
    Log::Info("The mixer has no MIDI decoder: music is silent.");
  } else if (!std::filesystem::exists(font)) {
    Log::Info("No General MIDI sound font at {0}: music is silent.", font);
  } else if (Mix_SetSoundFonts(font.c_str()) == 0) {
    Log::Info("Could not use the sound font {0}: music is silent.", font);
  } else {
    impl.midi = true;
  }
  Log::Info("Audio: {0} driver, {1} Hz.", impl.driver, SAMPLE_RATE);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  _impl->StopLoader();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [file, music] : _impl->musics) {
    if (music != nullptr) Mix_FreeMusic(music);
  }
  _impl->musics.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioBackend::name() const { return _impl->driver.c_str(); }

void SdlAudioBackend::SetChannelCount(int count) {
  auto& channels = _impl->channels;
  if (count <= static_cast<int>(channels.size())) return;
  while (static_cast<int>(channels.size()) < count) channels.push_back(std::make_unique<Impl::Channel>());
  Mix_AllocateChannels(count);
}

void SdlAudioBackend::PlayChannel(int channel, const AudioClip& clip, float pitch, bool loop, float volume) {
  if (channel < 0 || channel >= static_cast<int>(_impl->channels.size())) return;
  // Halting takes the mixer's lock: once it returns the mixer no longer reads the buffer.
  Mix_HaltChannel(channel);
  Impl::Channel& c = *_impl->channels[static_cast<size_t>(channel)];
  const std::vector<int16_t>& in = clip.samples();
  if (in.empty()) return;
  // Speed (and so pitch) and the clip's own rate both become a step through the input.
  const double step = std::clamp(static_cast<double>(pitch), 0.05, 20.0) * clip.sampleRate() / SAMPLE_RATE;
  const size_t frames = static_cast<size_t>(std::ceil(static_cast<double>(in.size()) / step));
  c.pcm.resize(frames * 2);
  const size_t last = in.size() - 1;
  for (size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t k = std::min(static_cast<size_t>(at), last);
    const double frac = at - static_cast<double>(k);
    const double a = in[k], b = in[std::min(k + 1, last)];
    const auto s = static_cast<int16_t>(std::lround(a + (b - a) * frac));
    c.pcm[2 * i] = s;
    c.pcm[2 * i + 1] = s;
  }
  c.chunk.allocated = 0;
  c.chunk.abuf = reinterpret_cast<Uint8*>(c.pcm.data());
  c.chunk.alen = static_cast<Uint32>(frames * 2 * sizeof(int16_t));
  c.chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, &c.chunk, loop ? -1 : 0);
}

void SdlAudioBackend::StopChannel(int channel) {
  if (channel >= 0 && channel < static_cast<int>(_impl->channels.size())) Mix_HaltChannel(channel);
}

bool SdlAudioBackend::IsChannelPlaying(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_impl->channels.size()) && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetChannelVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(_impl->channels.size())) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::PreloadMusic(const AudioClip& clip) {
  if (!_impl->midi || clip.kind() != AudioClip::Kind::Music || clip.file().empty()) return;
  std::lock_guard<std::mutex> guard(_impl->lock);
  if (_impl->stopLoader || _impl->musics.contains(clip.file()) || _impl->loading == clip.file()) return;
  if (std::find(_impl->queue.begin(), _impl->queue.end(), clip.file()) != _impl->queue.end()) return;
  _impl->queue.push_back(clip.file());
  if (!_impl->loader.joinable()) _impl->loader = std::thread([impl = _impl.get()] { impl->LoaderLoop(); });
  _impl->loaded.notify_all();
}

bool SdlAudioBackend::LoadMusicNow(const std::string& file) { return _impl->midi && _impl->Get(file) != nullptr; }

int SdlAudioBackend::loadedMusicCount() const {
  std::lock_guard<std::mutex> guard(_impl->lock);
  int count = 0;
  for (const auto& [file, music] : _impl->musics) count += music != nullptr ? 1 : 0;
  return count;
}

void SdlAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  Mix_HaltMusic();
  _impl->silentMusic = false;
  Mix_Music* music = _impl->midi ? _impl->Get(clip.file()) : nullptr;
  if (music == nullptr) {
    // Keeps the game's timing: a looping track "plays" until stopped.
    _impl->silentMusic = loop;
    return;
  }
  _impl->EvictBeyondLimit(clip.file());
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    Log::Warning("Could not play music {0}: {1}", clip.name(), Mix_GetError());
    _impl->silentMusic = loop;
  }
}

void SdlAudioBackend::StopMusic() {
  _impl->silentMusic = false;
  Mix_HaltMusic();
}

bool SdlAudioBackend::IsMusicPlaying() const { return _impl->silentMusic || Mix_PlayingMusic() != 0; }

void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

}  // namespace engine
