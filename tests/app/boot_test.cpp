#include "app/boot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/game.h"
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

// Boots the real scenes in-process (no window) and watches the order of the steps.
TEST(Boot, LoadsEachSceneAfterThePreviousAndRunsTheGameLast) {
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
    seen.push_back(RootsActive("Title") ? "map with title shown" : "map with title hidden");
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
  EXPECT_EQ(seen, (std::vector<std::string>{"title after Init", "map with title hidden"}));
  ASSERT_NE(game->levelDescriptions, nullptr) << "the registry is there before the first state plays";
  EXPECT_NE(game->levelDescriptions->Find("5x5_coin"), nullptr);

  std::vector<std::string> steps;
  for (const auto& line : log.lines()) {
    if (line.text.rfind("Loading took ", 0) == 0) {
      steps.push_back("Loading took");
    } else if (line.text.rfind("Loaded ", 0) == 0) {
      steps.push_back(line.text.substr(0, line.text.find(" (")));
    }
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Loaded global scene", "Loaded title scene", "Loaded map scene",
                                             "Loaded level scene", "Loaded level descriptions", "Loading took"}));
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Boot")->FindRoot("Loading Canvas"), nullptr)
      << "the loading screen is gone";

  engine.Tick(1.0f / 60);
  EXPECT_EQ(game->states.GetCurrentState(), game->states.GetState(Game::StateID::TITLE));
  EXPECT_TRUE(RootsActive("Title"));
  EXPECT_FALSE(RootsActive("Map"));
  EXPECT_FALSE(RootsActive("Level"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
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
