/*
 * Boots the real scenes with a data folder that cannot be created, then follows the warning
 * through a failed write, a language change and a successful write. The view is checked after an
 * engine tick each time the write result changes.
 */
#include "app/save_warning_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/game.h"
#include "persistence/save.h"
#include "persistence/save_write_status.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

// The real scenes, booted in-process; the data folder is a file, so no write can succeed.
TEST(SaveWarningView, ShowsWhySavingFailsInTheCurrentLanguageUntilAWriteSucceeds) {
  TempDataFolder data;
  // The file state is shared by the whole process, so it is reset here and again at the end to
  // keep this test apart from others.
  Save::ResetFileState();
  // The temporary stream closes at the end of this statement, leaving a plain file where the next
  // line needs a folder.
  std::ofstream(data.path() + "/blocked") << "a file where the folder should be";
  engine::Storage::SetDataFolder(data.path() + "/blocked/gridbound");
  engine::LogCapture log;
  engine::Localization::Init("en_US");
  engine::Engine engine;
  RegisterGameScenes();
  ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
  // Waits up to 30 frames, half a second of game time, for the game to run.
  for (int frame = 0; frame < 30 && (Game::Get() == nullptr || !Game::Get()->isRunning()); ++frame) {
    engine.Tick(1.0f / 60);
  }
  Game* game = Game::Get();
  ASSERT_NE(game, nullptr);
  SaveWarningView* view = View::binder.Find<SaveWarningView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->message);
  EXPECT_FALSE(view->IsVisible()) << "nothing failed yet";

  EXPECT_FALSE(game->save.Write());
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->message->text(), "Progress cannot be saved: " + data.path() + "/blocked is a file, not a folder");

  engine::Localization::SetCurrentLanguage("French");
  // No tick comes between the language change and this check: the shown message must be translated
  // at once.
  EXPECT_EQ(view->message->text(), "La progression ne peut pas \u00eatre enregistr\u00e9e\u00a0: " + data.path() +
                                       "/blocked est un fichier, pas un dossier");
  engine::Localization::SetCurrentLanguage("English");

  // The player frees the path; the next save point writes and the warning goes.
  std::filesystem::remove(data.path() + "/blocked");
  EXPECT_TRUE(game->save.Write());
  engine.Tick(1.0f / 60);
  EXPECT_FALSE(view->IsVisible());
  Save::ResetFileState();
}

}  // namespace
