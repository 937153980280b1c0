#pragma once
// The game's sound effect clips, made from their synthesis records ("Audio/Sfx/<name>") the first
// time they are asked for and kept for the run. A record is read on the caller's thread (its
// warnings go to the log in order) and rendered on the library's worker, so asking for every clip
// at boot costs almost nothing there; a clip played before its samples are done waits for them.
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sfx_params.h"

class SfxLibrary {
 public:
  static constexpr const char* FOLDER = "Audio/Sfx/";

  SfxLibrary() = default;
  // Waits for the clips still being rendered (a few tens of milliseconds at most).
  ~SfxLibrary();
  SfxLibrary(const SfxLibrary&) = delete;
  SfxLibrary& operator=(const SfxLibrary&) = delete;

  // The clip of a record; a missing or unreadable record logs an error naming it and gives a
  // silent clip, so the event still exists.
  engine::AudioClipRef Get(std::string_view name);
  size_t size() const { return _clips.size(); }
  // Waits until every clip asked for so far has its samples.
  void WaitUntilRendered();

 private:
  struct Job {
    engine::SfxParams params;
    std::promise<std::vector<int16_t>> samples;
  };
  // Whether the worker runs (started on first use; false when the system gives no thread).
  bool StartWorker();
  void RenderLoop();

  std::unordered_map<std::string, engine::AudioClipRef> _clips;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<Job> _jobs;
  bool _busy = false;
  bool _stopping = false;
  bool _noWorker = false;
  std::thread _worker;
};
