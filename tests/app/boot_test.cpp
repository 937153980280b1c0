#include "app/boot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/game.h"
#include "map/view_map.h"
#include "map/waypoint.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

bool RootsActive(const char* sceneName) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
  if (scene == nullptr || scene->rootCount() == 0) return false;
  for (int i = 0; i < scene->rootCount(); ++i) {
    if (!scene->root(i)->activeSelf()) return false;
  }
  return true;
}

std::vector<std::string> Steps(const engine::LogCapture& log) {
  std::vector<std::string> steps;
  for (const auto& line : log.lines()) {
    if (line.text.rfind("Loading took ", 0) == 0) {
      steps.push_back("Loading took");
    } else if (line.text.rfind("Loaded ", 0) == 0) {
      steps.push_back(line.text.substr(0, line.text.find(" (")));
    }
  }
  return steps;
}

// Boots the real scenes in-process (no window) and watches the order of the steps: the title
// needs only the global and title scenes and the level descriptions; the map and level scenes
// are built once the title is on screen.
TEST(Boot, RunsTheGameOnceTheTitleHasWhatItNeedsAndBuildsTheOtherScenesBehindIt) {
  TempDataFolder data;
  engine::LogCapture log;
  engine::Engine engine;
  RegisterGameScenes();
  std::vector<std::string> seen;
  // Wrap two builders to look at the world at the moment each scene is built.
  engine::SceneManager::RegisterBuilder("Title", [&](engine::Scene& s) {
    Game* game = Game::Get();
    seen.push_back(game != nullptr && game->states.GetState(Game::StateID::LEVEL) != nullptr ? "title after Init"
                                                                                             : "title before Init");
    BuildTitleScene(s);
  });
  engine::SceneManager::RegisterBuilder("Map", [&](engine::Scene& s) {
    Game* game = Game::Get();
    const bool titleCurrent =
        game != nullptr && game->states.GetCurrentState() == game->states.GetState(Game::StateID::TITLE);
    seen.push_back(titleCurrent && RootsActive("Title") ? "map behind the title" : "map before the title");
    BuildMapScene(s);
  });

  ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
  Game* game = nullptr;
  for (int frame = 0; frame < 30 && (game == nullptr || !game->isRunning()); ++frame) {
    engine.Tick(1.0f / 60);
    game = Game::Get();
  }
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->isRunning());
  ASSERT_NE(game->levelDescriptions, nullptr) << "the registry is there before the first state plays";
  EXPECT_NE(game->levelDescriptions->Find("5x5_coin"), nullptr);
  EXPECT_EQ(Steps(log), (std::vector<std::string>{"Loaded global scene", "Loaded title scene",
                                                  "Loaded level descriptions", "Loading took"}));
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Boot")->FindRoot("Loading Canvas"), nullptr)
      << "the loading screen is gone";
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Map"), nullptr) << "not needed for the first picture";

  for (int frame = 0; frame < 10 && !game->deferredScenes.done(); ++frame) engine.Tick(1.0f / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"title after Init", "map behind the title"}));
  EXPECT_EQ(Steps(log),
            (std::vector<std::string>{"Loaded global scene", "Loaded title scene", "Loaded level descriptions",
                                      "Loading took", "Loaded map scene", "Loaded level scene"}));
  EXPECT_EQ(game->states.GetCurrentState(), game->states.GetState(Game::StateID::TITLE));
  EXPECT_TRUE(RootsActive("Title"));
  EXPECT_FALSE(RootsActive("Map"));
  EXPECT_FALSE(RootsActive("Level"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A switch to the map before the map scene is there (a player quicker than the title's input
// delay, a state started by hand) waits for it and then shows the same map a later switch would.
TEST(Boot, TheMapAskedForBeforeItsSceneIsBuiltIsBuiltOnDemandOnce) {
  TempDataFolder data;
  engine::LogCapture log;
  engine::Engine engine;
  RegisterGameScenes();
  ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
  Game* game = nullptr;
  for (int frame = 0; frame < 30 && (game == nullptr || game->states.GetCurrentState() == nullptr); ++frame) {
    engine.Tick(1.0f / 60);
    game = Game::Get();
  }
  ASSERT_NE(game, nullptr);
  ASSERT_FALSE(game->deferredScenes.started()) << "the title has only just been entered";

  // Without the fade the switch would load the map within this call.
  game->states.defaultTransition = TransitionRef();
  game->states.Play(Game::StateID::MAP);
  GameState* map = game->states.GetState(Game::StateID::MAP);
  for (int frame = 0; frame < 120 && game->states.GetCurrentState() != map; ++frame) engine.Tick(1.0f / 60);
  ASSERT_EQ(game->states.GetCurrentState(), map);
  EXPECT_TRUE(RootsActive("Map"));
  int maps = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    maps += engine::SceneManager::GetSceneAt(i)->name() == "Map" ? 1 : 0;
  }
  EXPECT_EQ(maps, 1);
  auto* view = engine::SceneManager::FindObjectOfType<ViewMap>();
  ASSERT_NE(view, nullptr);
  int described = 0;
  for (int i = 0; i < view->GetWaypointCount(); ++i)
    described += view->GetWaypoint(i)->description() != nullptr ? 1 : 0;
  EXPECT_GT(described, 0) << "the map's levels were set up from the level descriptions";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  for (int frame = 0; frame < 10; ++frame) engine.Tick(1.0f / 60);
  EXPECT_TRUE(game->deferredScenes.done());
  EXPECT_NE(engine::SceneManager::GetSceneByName("Level"), nullptr);
  EXPECT_TRUE(RootsActive("Map")) << "the level scene built later leaves the map as it is";
}

// A quit during start-up destroys the boot scene while a scene load is still on its way.
TEST(Boot, ALoadThatCompletesAfterTheBootIsGoneDoesNothing) {
  TempDataFolder data;
  engine::LogCapture log;
  engine::Engine engine;
  RegisterGameScenes();
  engine::Scene* boot = engine::SceneManager::LoadScene("Boot");
  ASSERT_NE(boot, nullptr);
  engine.Tick(1.0f / 60);  // Start: the global scene is requested
  for (int i = boot->rootCount() - 1; i >= 0; --i) engine::DestroyImmediate(boot->root(i));
  for (int frame = 0; frame < 10; ++frame) engine.Tick(1.0f / 60);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.rfind("Loaded ", 0), std::string::npos) << line.text;
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Title"), nullptr) << "the next step never started";
}

}  // namespace
