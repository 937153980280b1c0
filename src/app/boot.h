#pragma once
// The start-up scene's component: loads the global scene, initialises the game root as soon as
// it is there, then loads the title scene and the level descriptions, connects the preference
// store to the save and runs the game. The map and level scenes are left to the game's deferred
// scenes, started once the first state's picture is on screen. Each step's time is logged.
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
  void Update() override;

 private:
  long long StepMilliseconds();
  // Loads a scene and calls `loaded` when it is there, unless this boot is gone by then.
  void LoadNext(const char* sceneName, void (Boot::*loaded)(engine::Scene&));
  void OnGlobalLoaded(engine::Scene& scene);
  void OnTitleLoaded(engine::Scene& scene);
  // The title scene and the level descriptions load side by side; the game runs after both.
  void StepDone();
  void RunGame();

  // Frames the first state has been current before the deferred scenes start.
  static constexpr int FRAMES_BEFORE_DEFERRED_SCENES = 2;

  engine::Stopwatch _loadingWatch;
  long long _lastWatchTime = 0;
  int _stepsLeft = 0;
  bool _deferredDue = false;
  int _framesShown = 0;
};
