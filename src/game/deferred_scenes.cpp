/*
 * Loads a list of scenes one at a time through the main-thread queue, in the order they were
 * deferred. Registration closes once loading starts; each build then posts the next, and a shared
 * index marks how far the list has got.
 */
#include "game/deferred_scenes.h"

#include <chrono>

#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/scene.h"

DeferredScenes::DeferredScenes() : _state(std::make_shared<State>()) {}

void DeferredScenes::Defer(std::string sceneName, LoadedCallback onLoaded) {
  if (_state->started) {
    engine::Log::Error("The scene \"{0}\" cannot be deferred: the deferred scenes are already loading.", sceneName);
    return;
  }
  for (const Entry& entry : _state->entries) {
    if (entry.name == sceneName) {
      engine::Log::Error("The scene \"{0}\" is deferred twice.", sceneName);
      return;
    }
  }
  _state->entries.push_back({std::move(sceneName), std::move(onLoaded)});
}

void DeferredScenes::Start() {
  if (_state->started) return;
  _state->started = true;
  // The queued task holds only a weak reference, so it does nothing once the state is gone.
  if (!done()) engine::MainThreadQueue::Post([state = std::weak_ptr<State>(_state)] { BuildNext(state); });
}

// Asking for a scene still waiting starts the loading. A name that was never deferred counts as
// ready.
bool DeferredScenes::Ready(std::string_view sceneName) {
  for (size_t i = _state->next; i < _state->entries.size(); ++i) {
    if (_state->entries[i].name == sceneName) {
      Start();
      return false;
    }
  }
  return true;
}

void DeferredScenes::BuildNext(const std::weak_ptr<State>& weak) {
  std::shared_ptr<State> state = weak.lock();
  if (state == nullptr || state->next >= state->entries.size()) return;
  // The name stays: the scene reads as not ready until its build has returned.
  const std::string name = state->entries[state->next].name;
  LoadedCallback onLoaded = std::move(state->entries[state->next].onLoaded);
  const auto begin = std::chrono::steady_clock::now();
  engine::Scene* scene = engine::SceneManager::LoadScene(name);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  // Advances even when the load returned null, so one failure does not hold up the rest, and
  // before the callback, which therefore sees this scene as ready.
  ++state->next;
  if (scene != nullptr && onLoaded) onLoaded(*scene, static_cast<long long>(took.count()));
  if (state->next < state->entries.size()) engine::MainThreadQueue::Post([weak] { BuildNext(weak); });
}
