#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save_warning_view.h"
#include "content/level_display_name.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "level/level_screen_view.h"
#include "map/map_level_list_view.h"
#include "presentation/localized_text.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

std::vector<engine::UIText*> TextsOf(const char* sceneName) {
  std::vector<engine::UIText*> texts;
  engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
  if (scene == nullptr) return texts;
  for (int i = 0; i < scene->rootCount(); ++i) scene->root(i)->GetComponentsInChildren(texts, true);
  return texts;
}

std::string Describe(const engine::UIText& text) { return text.gameObject().name() + " \"" + text.text() + "\""; }

// Every label of every screen, in every language, with the longest texts the game puts there,
// laid out at the reference resolution (one canvas unit a pixel): none may spill out of its box,
// and none may need cutting short.
TEST(Labels, EveryLabelFitsItsBoxInEveryLanguage) {
  TempDataFolder data;
  engine::LogCapture log;
  engine::Localization::Init("en_US");
  engine::Engine engine;
  RegisterGameScenes();
  ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
  for (int frame = 0; frame < 30 && (Game::Get() == nullptr || !Game::Get()->isRunning()); ++frame) {
    engine.Tick(1.0f / 60);
  }
  Game* game = Game::Get();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->levelDescriptions, nullptr);
  const char* scenes[] = {"GLOBAL", "Title", "Map", "Level", "Intro", "Ending"};
  for (const char* name : {"Intro", "Ending"}) ASSERT_NE(engine::SceneManager::LoadScene(name), nullptr) << name;
  engine.Tick(1.0f / 60);

  const std::vector<std::string>& levels = game->levelDescriptions->descriptionNames;
  for (const std::string& language : engine::Localization::EnabledLanguages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    // Texts the screens show from their keys, whether or not the screen is showing now.
    for (const char* scene : scenes) {
      for (engine::UIText* text : TextsOf(scene)) {
        if (auto* localized = text->GetComponent<LocalizedText>(); localized != nullptr && !localized->key().empty()) {
          text->SetText(engine::Localization::Translate(localized->key()));
        }
      }
    }
    // Texts the game writes: every level on the map, done (the longest form)...
    MapLevelListView* map = View::binder.Find<MapLevelListView>();
    ASSERT_NE(map, nullptr);
    map->Show(levels, std::vector<bool>(levels.size(), true));
    // ... the save warning with a long reason ...
    SaveWarningView* warning = View::binder.Find<SaveWarningView>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->message);
    warning->message->SetText(
        SaveWarningView::MessageFor({engine::Storage::WriteError::Kind::NotWritable,
                                     "/home/a-player-with-a-long-name/.local/share/gridbound", ""}));
    int laidOut = 0;
    auto check = [&](const char* scene, const std::string& what) {
      for (engine::UIText* text : TextsOf(scene)) {
        laidOut += text->FittedFontSize(1) > 0 ? 1 : 0;
        EXPECT_TRUE(text->FitsRect(1)) << scene << ": " << Describe(*text) << " spills out of its box " << what;
        EXPECT_FALSE(text->IsCut(1)) << scene << ": " << Describe(*text) << " had to be cut short " << what;
      }
    };
    for (const char* scene : scenes) check(scene, "");
    // ... and each level's name and what it holds on the level screen.
    LevelScreenView* screen = View::binder.Find<LevelScreenView>();
    ASSERT_NE(screen, nullptr);
    for (const std::string& level : levels) {
      const std::string details = engine::Format(engine::Localization::Translate("LEVEL_MONSTERS"), 3);
      screen->ShowLevel(LevelDisplayName(level) + "  " + LevelSizeText(level), details);
      check("Level", "(level " + level + ")");
    }
    EXPECT_GT(laidOut, 50) << "the texts were laid out with a real font";
  }
  engine::Localization::SetCurrentLanguage("English");
}

}  // namespace
