/*
 * Empties the data folder and points storage at it before localization and the scenes start, then
 * ticks at 60 Hz until the game runs with its deferred scenes done.
 */
#include "bench_boot.h"

#include <filesystem>

#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "scenes/game_scenes.h"

Game* BootBenchGame(engine::Engine& engine, const char* folder) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(data);
  engine::Storage::SetDataFolder(data.string());
  engine::Localization::Init();
  RegisterGameScenes();
  if (engine::SceneManager::LoadScene("Boot") == nullptr) return nullptr;
  for (int frame = 0; frame < 120; ++frame) {
    engine.Tick(1.0f / 60);
    // Looked up again after each tick, as it can still be null early on.
    Game* game = Game::Get();
    if (game != nullptr && game->isRunning() && game->deferredScenes.done()) return game;
  }
  return nullptr;
}
