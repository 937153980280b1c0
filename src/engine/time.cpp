/*
 * Gives read access to the frame times kept in the shared World, and measures real time for
 * Stopwatch. A stopwatch adds up finished runs and includes the current one when asked, so it can
 * be read without stopping it.
 */
#include "engine/time.h"

#include <chrono>

#include "engine/world.h"

namespace engine {

using detail::World;

float Time::deltaTime() { return World::Get().deltaTime; }
float Time::unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
float Time::timeScale() { return World::Get().timeScale; }
// Negative scales become 0, so scaled time can pause but not run backwards.
void Time::SetTimeScale(float scale) { World::Get().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return World::Get().time; }
double Time::unscaledTime() { return World::Get().unscaledTime; }
long long Time::frameCount() { return World::Get().frameCount; }

double Time::realtimeSinceStartup() {
  // The origin is fixed by the first call. A steady clock is used so that changes to the system
  // time cannot distort intervals.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Stopwatch::Start() {
  // Starting a running stopwatch does nothing, so the time already measured is not lost.
  if (_running) return;
  _running = true;
  _startedAt = Time::realtimeSinceStartup();
}

void Stopwatch::Stop() {
  if (!_running) return;
  // Runs add up: 2 seconds, a stop, then 3 more seconds read as 5.
  _accumulated += Time::realtimeSinceStartup() - _startedAt;
  _running = false;
}

void Stopwatch::Reset() {
  _running = false;
  _accumulated = 0;
}

double Stopwatch::ElapsedSeconds() const {
  return _accumulated + (_running ? Time::realtimeSinceStartup() - _startedAt : 0.0);
}

// The fraction is cut off, not rounded: 1.9996 seconds gives 1999.
long long Stopwatch::ElapsedMilliseconds() const { return static_cast<long long>(ElapsedSeconds() * 1000.0); }

}  // namespace engine
