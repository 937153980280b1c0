#pragma once
// The start-up scene's component: loads the other scenes one after another (each added to what
// is loaded), initialises the game root as soon as the global scene is there, loads the level
// descriptions, connects the preference store to the save and runs the game. Each step's time is
// logged.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/time.h"

class Boot : public engine::Component {
 public:
  // The loading screen, destroyed once everything is loaded.
  engine::Handle<engine::GameObject> _loadingCanvas;
  engine::Handle<engine::GameObject> _loadingCamera;

 protected:
  void Start() override;

 private:
  long long StepMilliseconds();
  // Loads a scene and calls `loaded` when it is there, unless this boot is gone by then.
  void LoadNext(const char* sceneName, void (Boot::*loaded)(engine::Scene&));
  void OnGlobalLoaded(engine::Scene& scene);
  void OnTitleLoaded(engine::Scene& scene);
  void OnMapLoaded(engine::Scene& scene);
  void OnLevelLoaded(engine::Scene& scene);
  void RunGame();

  engine::Stopwatch _loadingWatch;
  long long _lastWatchTime = 0;
};
