#pragma once
// The frame loop without the platform: the App calls Tick once per frame after it has polled
// the platform's events, and renders afterwards. Tests drive Tick directly.
//
// One frame: main-thread completions → Start of newly enabled components → Update (execution
// order, then creation order) → routines → LateUpdate → deferred destroys.
namespace engine {

class Engine {
 public:
  Engine();
  // Delivers OnApplicationQuit first when Quit has not (so the game tears down while all its
  // scenes stand), then destroys every scene (OnDisable, OnDestroy) and resets the global state.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // With a fixed step set, every frame advances by it whatever the wall clock says.
  void Tick(float unscaledDeltaTime);

  void SendApplicationPause(bool paused);
  // Delivers OnApplicationQuit to every component once and raises the quit request.
  void Quit();
  bool quitRequested() const { return _quitRequested; }
  // Game code asks to quit through this (the App ends the loop after the frame).
  static void RequestQuit();

 private:
  bool _quitRequested = false;
  bool _quitDelivered = false;
};

}  // namespace engine
