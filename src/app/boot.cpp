#include "app/boot.h"

#include "app/first_state.h"
#include "app/game_states.h"
#include "content/level_description_registry.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "game/game.h"
#include "persistence/player_prefs_save.h"

using engine::Log;
using engine::SceneManager;

long long Boot::StepMilliseconds() {
  long long now = _loadingWatch.ElapsedMilliseconds();
  long long step = now - _lastWatchTime;
  _lastWatchTime = now;
  return step;
}

void Boot::LoadNext(const char* sceneName, void (Boot::*loaded)(engine::Scene&)) {
  // The boot scene may be gone when the load completes (a quit during start-up).
  engine::Handle<Boot> self(this);
  SceneManager::LoadSceneAsync(sceneName, [self, loaded](engine::Scene& s) {
    if (Boot* boot = self.get()) (boot->*loaded)(s);
  });
}

void Boot::Start() {
  engine::Screen::KeepAwake();
  _loadingWatch.Start();
  LoadNext("GLOBAL", &Boot::OnGlobalLoaded);
}

void Boot::Update() {
  if (!_deferredDue) return;
  Game* game = Game::Get();
  if (game == nullptr) return;
  // The first state's picture is drawn in the frame it is entered and shown at the end of that
  // frame: one frame later the scenes it does not need can be built without delaying it.
  if (game->states.GetCurrentState() == nullptr || ++_framesShown < FRAMES_BEFORE_DEFERRED_SCENES) return;
  _deferredDue = false;
  game->deferredScenes.Start();
}

void Boot::OnGlobalLoaded(engine::Scene&) {
  _lastWatchTime = _loadingWatch.ElapsedMilliseconds();
  Log::Info("Loaded global scene ({0} ms).", _lastWatchTime);
  if (Game* game = Game::Get()) {
    GameStates::InitGame(*game);
    // Needed only once the player leaves the first screen (the title takes no input for its
    // first seconds); a state switch before then waits for them.
    game->deferredScenes.Defer("Map", [](engine::Scene&, long long ms) {
      Log::Info("Loaded map scene ({0} ms, after the first screen).", ms);
    });
    game->deferredScenes.Defer("Level", [](engine::Scene&, long long ms) {
      Log::Info("Loaded level scene ({0} ms, after the first screen).", ms);
    });
  } else {
    Log::Error("The global scene holds no game object.");
  }
  _stepsLeft = 2;
  LoadNext("Title", &Boot::OnTitleLoaded);
  // Read in the same frame as the title is built: one frame less before the title shows.
  engine::Handle<Boot> self(this);
  LevelDescriptionRegistry::LoadAsync([self](std::unique_ptr<LevelDescriptionRegistry> registry) {
    Boot* boot = self.get();
    if (boot == nullptr) return;
    Log::Info("Loaded level descriptions ({0} ms).", boot->StepMilliseconds());
    if (Game* game = Game::Get()) game->levelDescriptions = std::move(registry);
    boot->StepDone();
  });
}

void Boot::OnTitleLoaded(engine::Scene&) {
  if (Game* game = Game::Get()) {
    if (GameState* title = game->states.GetState(Game::StateID::TITLE)) title->ShowRootGameObjects(false);
  }
  Log::Info("Loaded title scene ({0} ms).", StepMilliseconds());
  StepDone();
}

void Boot::StepDone() {
  if (--_stepsLeft == 0) RunGame();
}

void Boot::RunGame() {
  _loadingWatch.Stop();
  // What the first screen waited for; the deferred scenes log their own lines later.
  Log::Info("Loading took {0} ms.", _loadingWatch.ElapsedMilliseconds());
  _deferredDue = true;
  engine::Destroy(_loadingCanvas.get());
  engine::Destroy(_loadingCamera.get());
  Game* game = Game::Get();
  if (game == nullptr) return;
  PlayerPrefsSave::Init([game]() -> PlayerPrefsSaveData& { return game->save.GetPlayerPrefs(); },
                        [game] { game->save.Write(); });
  Config config;
  if (Constants::IsDevelopmentBuild()) config.Load();
  FirstState first = FirstState::Choose(Constants::IsDevelopmentBuild(), config);
  // A development build can open a test scene instead of the game ("scene:sound_test",
  // "scene:input_test", "scene:motion_test"); the game's services run, no state is played.
  if (!first.scene.empty()) {
    if (SceneManager::HasBuilder(first.scene)) {
      Log::Info("Development scene: {0}.", first.scene);
      game->RunWithoutState();
      SceneManager::LoadSceneAsync(first.scene);
      return;
    }
    Log::Warning("{0}:{1}: no scene named \"{2}\" to open; the game starts as usual.", config.source(),
                 config.LineOf("scene"), first.scene);
  }
  if (first.level) {
    first.level->isAlreadyDone = game->save.IsLevelDone(first.level->levelName);
    game->Run(first.id, *first.level);
  } else {
    game->Run(first.id);
  }
}
