#pragma once
// Frame time, set by the engine at the start of each frame.

namespace engine {

class Time {
 public:
  // Frame time multiplied by the time scale.
  static float deltaTime();
  // Frame time unaffected by the time scale.
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Sum of scaled / unscaled frame times since the engine started.
  static double time();
  static double unscaledTime();
  static long long frameCount();
  // Seconds of wall clock since the process started (for stopwatches and profiling).
  static double realtimeSinceStartup();
};

// Measures elapsed wall-clock time.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  void Restart() {
    Reset();
    Start();
  }
  bool isRunning() const { return _running; }
  long long ElapsedMilliseconds() const;
  double ElapsedSeconds() const;

 private:
  double _startedAt = 0;
  double _accumulated = 0;
  bool _running = false;
};

}  // namespace engine
