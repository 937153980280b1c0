#include "presentation/audio/sfx_library.h"

#include <system_error>

#include "engine/audio/sfx_synth.h"
#include "engine/log.h"
#include "engine/resources.h"

SfxLibrary::~SfxLibrary() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_worker.joinable()) _worker.join();
}

engine::AudioClipRef SfxLibrary::Get(std::string_view name) {
  std::string key(name);
  if (auto it = _clips.find(key); it != _clips.end()) return it->second;
  engine::JsonResource record = engine::Resources::LoadJson(std::string(FOLDER) + key);
  engine::AudioClipRef clip;
  if (!record.ok()) {
    engine::Log::Error("Sound {0}: {1}", key,
                       record.status == engine::JsonResource::Status::Missing ? std::string("no such record")
                                                                              : "invalid record: " + record.message);
    clip = engine::AudioClip::FromSamples(key, {}, engine::SfxSynth::SAMPLE_RATE);
  } else {
    Job job{engine::SfxParams::FromJson(record.value, key), {}};
    std::shared_future<std::vector<int16_t>> samples = job.samples.get_future().share();
    clip = engine::AudioClip::FromPendingSamples(key, samples, engine::SfxSynth::SAMPLE_RATE);
    if (StartWorker()) {
      {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
      }
      _wake.notify_one();
    } else {
      job.samples.set_value(engine::SfxSynth::ToPcm16(engine::SfxSynth::Render(job.params)));
    }
  }
  _clips.emplace(std::move(key), clip);
  return clip;
}

// Only the game's thread starts the worker, so it cannot appear or go between this and the push.
bool SfxLibrary::StartWorker() {
  if (_worker.joinable()) return true;
  if (_noWorker) return false;
  try {
    _worker = std::thread([this] { RenderLoop(); });
  } catch (const std::system_error& e) {
    _noWorker = true;  // said once; every clip is then rendered as it is read
    engine::Log::Warning("Sound effects are rendered as they are loaded: no worker thread ({0}).", e.what());
  }
  return _worker.joinable();
}

void SfxLibrary::WaitUntilRendered() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

// The synthesiser is pure (its noise has its own seeded generator), so clips come out the same
// on any thread. Nothing here logs: the log belongs to the game's thread.
void SfxLibrary::RenderLoop() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_jobs.empty()) return;  // stopping, and every clip asked for is done
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _busy = true;
    lock.unlock();
    std::vector<int16_t> samples;
    try {
      samples = engine::SfxSynth::ToPcm16(engine::SfxSynth::Render(job.params));
    } catch (const std::bad_alloc&) {
      samples.clear();  // out of memory: the clip stays silent rather than ending the game
    }
    job.samples.set_value(std::move(samples));
    lock.lock();
    _busy = false;
    if (_jobs.empty()) _idle.notify_all();
  }
}
