/*
 * Advances the shared World one frame per Tick and controls how a run begins and ends.
 * Construction and destruction both clear the global state, so one run leaves nothing queued for
 * the next. Clocks are set before any game code runs in a frame.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/main_thread_queue.h"
#include "engine/world.h"

namespace engine {

namespace detail {
void RunRoutines();
void ClearRoutines();
}  // namespace detail

using detail::World;

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
  World::Get().Reset();
  InputInjector::Reset();
  MainThreadQueue::Clear();
  detail::ClearRoutines();
  g_current = this;
}

Engine::~Engine() {
  // Must precede the world reset, while the components still exist to receive the hook.
  Quit();
  World::Get().Reset();
  Audio::Reset();
  MainThreadQueue::Clear();
  detail::ClearRoutines();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::Tick(float unscaledDeltaTime) {
  World& world = World::Get();
  world.unscaledDeltaTime = unscaledDeltaTime;
  // At timeScale 0.5, a 0.02 s frame advances game time by 0.01 s; audio still gets the full 0.02.
  world.deltaTime = unscaledDeltaTime * world.timeScale;
  world.time += world.deltaTime;
  world.unscaledTime += unscaledDeltaTime;
  ++world.frameCount;

  MainThreadQueue::RunPending();
  world.MergeAdded();
  world.RunStarts();
  world.RunUpdates();
  detail::RunRoutines();
  world.RunLateUpdates();
  world.RunDestroys();
  Audio::Update(unscaledDeltaTime);
}

void Engine::SendApplicationPause(bool paused) {
  World::Get().ForEachComponent([&](Component& c) {
    if (c.isActiveAndEnabled()) c.OnApplicationPause(paused);
  });
}

void Engine::Quit() {
  if (!_quitDelivered) {
    // Set before the loop, so a hook that calls Quit again does not restart delivery.
    _quitDelivered = true;
    World::Get().ForEachComponent([](Component& c) {
      if (c._awoken) c.OnApplicationQuit();
    });
  }
  _quitRequested = true;
}

void Engine::RequestQuit() {
  if (g_current != nullptr) g_current->_quitRequested = true;
}

}  // namespace engine
