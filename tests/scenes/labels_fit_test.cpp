/*
 * Starts the whole game, then goes through the enabled languages and puts long texts into the
 * labels, measuring after each change. TextsOf collects the labels of a loaded scene, and the
 * check lambda tests them for spilling and cutting. The each lambda writes one value after another
 * into one label and runs check on the map scene for each. Keyed labels are translated first; the
 * texts written by code follow, screen by screen, with the views found through View::binder. The
 * language must be set before a text is translated, so the text lists are rebuilt for every
 * language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save_warning_view.h"
#include "content/item_db.h"
#include "content/level_display_name.h"
#include "content/level_prefabs.h"
#include "content/map_content.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "level/anim_win_events.h"
#include "level/grid_input_labels.h"
#include "level/inventory_view.h"
#include "level/level_name_view.h"
#include "level/quest_lose_reminder_view.h"
#include "level/quest_reminder_view.h"
#include "level/view_pause.h"
#include "map/dialog_view.h"
#include "map/map_banner_view.h"
#include "map/popup_quest.h"
#include "map/popup_teleport.h"
#include "map/shop_view.h"
#include "map/view_map.h"
#include "presentation/localized_text.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

// Takes in the labels of inactive objects too, so hidden pop-ups count. A scene that is not loaded
// gives an empty list, and a check on it then tests nothing.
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
  // Declared before the engine, so it is destroyed after it and the folder outlives the game that
  // uses it.
  TempDataFolder data;
  engine::LogCapture log;
  engine::Localization::Init("en_US");
  engine::Engine engine;
  RegisterGameScenes();
  ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
  // Until the scenes built after the title are there too.
  for (int frame = 0;
       frame < 30 && (Game::Get() == nullptr || !Game::Get()->isRunning() || !Game::Get()->deferredScenes.done());
       ++frame) {
    // The limit of 30 frames keeps a start that never finishes from looping forever; otherwise the
    // wait ends when the game runs and its deferred scenes are done.
    engine.Tick(1.0f / 60);
  }
  Game* game = Game::Get();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->levelDescriptions, nullptr);
  const char* scenes[] = {"GLOBAL", "Title", "Map", "Level", "Intro", "Ending"};
  for (const char* name : {"Intro", "Ending"}) ASSERT_NE(engine::SceneManager::LoadScene(name), nullptr) << name;
  // The level screen is built at every level load: build one, as a level would.
  ASSERT_NE(LevelPrefabs::Get(), nullptr);
  // The level views looked up further down need this instance, and the tick after it gives them a
  // frame before they are measured.
  ASSERT_NE(LevelPrefabs::Get()->InstantiateMainPrefab(), nullptr);
  engine.Tick(1.0f / 60);

  const std::vector<std::string>& levels = game->levelDescriptions->descriptionNames;
  for (const std::string& language : engine::Localization::EnabledLanguages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    // Texts the screens show from their keys, whether or not the screen is showing now.
    for (const char* scene : scenes) {
      for (engine::UIText* text : TextsOf(scene)) {
        // Labels without a key keep what they show; the ones the game fills in are set further
        // down.
        if (auto* localized = text->GetComponent<LocalizedText>(); localized != nullptr && !localized->key().empty()) {
          text->SetText(engine::Localization::Translate(localized->key()));
        }
      }
    }
    // Texts the game writes: the save warning with a long reason ...
    SaveWarningView* warning = View::binder.Find<SaveWarningView>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->message);
    // The message is built from the write error, so a long path makes it a hard case for the box.
    warning->message->SetText(
        SaveWarningView::MessageFor({engine::Storage::WriteError::Kind::NotWritable,
                                     "/home/a-player-with-a-long-name/.local/share/gridbound", ""}));
    // Counts labels given a real font size, summed over all checks of this language; the total is
    // tested at the end of the round.
    int laidOut = 0;
    // Goes over the whole scene, not just the label that was changed. The expectations do not stop
    // the test, so one run lists every label that fails, with its text and the state named by
    // what.
    auto check = [&](const char* scene, const std::string& what) {
      for (engine::UIText* text : TextsOf(scene)) {
        laidOut += text->FittedFontSize(1) > 0 ? 1 : 0;
        EXPECT_TRUE(text->FitsRect(1)) << scene << ": " << Describe(*text) << " spills out of its box " << what;
        EXPECT_FALSE(text->IsCut(1)) << scene << ": " << Describe(*text) << " had to be cut short " << what;
      }
    };
    for (const char* scene : scenes) check(scene, "");
    // ... everything the map writes, each in turn ...
    auto each = [&](const engine::Handle<engine::UIText>& text, const std::vector<std::string>& values,
                    const char* what) {
      // A failed ASSERT returns from this lambda only: the label is reported and skipped, and the
      // test goes on. After the loop the label keeps the last value, which later checks of the map
      // measure again.
      ASSERT_TRUE(text) << what;
      for (const std::string& value : values) {
        text->SetText(value);
        check("Map", std::string("(") + what + " " + value + ")");
      }
    };
    auto translated = [](std::initializer_list<const char*> keys) {
      std::vector<std::string> out;
      for (const char* key : keys) out.push_back(engine::Localization::Translate(key));
      return out;
    };
    std::vector<std::string> biomes;
    for (int b = 0; b < BIOME_COUNT; ++b) biomes.push_back(engine::Localization::Translate(ToString(BiomeID(b))));
    MapBannerView* banner = View::binder.Find<MapBannerView>();
    ASSERT_NE(banner, nullptr);
    each(banner->textLevelName, biomes, "banner");
    each(banner->textLevelDetails, {"N\u00b012 - 20x15"}, "banner details");
    each(banner->textName, translated({"shop", "teleporter"}), "banner name");
    ViewMap* map = View::binder.Find<ViewMap>();
    ASSERT_NE(map, nullptr);
    each(map->completionText, {"100%"}, "completion");
    PopupTeleport* teleport = View::binder.Find<PopupTeleport>();
    ASSERT_NE(teleport, nullptr);
    // All entries are unlocked before the single check, so the menu is measured with every biome
    // in it.
    for (int b = 0; b < BIOME_COUNT; ++b) teleport->Unlock(b, biomes[static_cast<size_t>(b)]);
    check("Map", "(teleporter menu)");
    PopupQuest* quest = View::binder.Find<PopupQuest>();
    ASSERT_NE(quest, nullptr);
    std::vector<std::string> questLevels, characters, lines, rewards;
    // Keys have two digits: quest 7 is looked up as quest_07 and quest 12 as quest_12.
    for (int q = 1; q <= 20; ++q)
      questLevels.push_back(engine::Localization::Translate(
          engine::Format("quest_{0}", q < 10 ? "0" + std::to_string(q) : std::to_string(q))));
    each(quest->levelNameText, questLevels, "quest level");
    each(quest->conditionText,
         translated({"quest_condition_timer", "quest_condition_noitem", "quest_condition_perfect",
                     "quest_condition_troll", "quest_condition_default"}),
         "quest condition");
    // Each reward joins a four-digit gold amount to an item name, so the label has to hold both at
    // once.
    for (const ItemDB::Item& item : ItemDB::Get().itemList) {
      rewards.push_back(engine::Format(engine::Localization::Translate("MAP_QUEST_REWARD_GOLD"), 9999) + "  +  " +
                        item.Name());
    }
    each(quest->rewardText, rewards, "quest reward");
    std::shared_ptr<const MapContent> content = MapContent::Load();
    // Collects into lines and characters for the dialog labels further down. A part may have no
    // speaker, and its empty name key is then left out.
    auto addDialog = [&](const DialogData& dialog) {
      for (const DialogPartData& part : dialog.parts) {
        lines.push_back(engine::Localization::Translate(part.textID));
        if (!part.charaNameID.empty()) characters.push_back(engine::Localization::Translate(part.charaNameID));
      }
    };
    for (const auto& [id, dialog] : content->dialogs) addDialog(dialog);
    for (const auto& [id, q] : content->quests) {
      // A quest's dialogs are stored with the quest, apart from content->dialogs, so both sources
      // are read before the dialog labels are filled.
      for (const DialogData* d : {&q.intro, &q.outro, &q.fail, &q.done}) addDialog(*d);
      characters.push_back(q.LocalizedCharacterName());
    }
    characters.push_back(engine::Localization::Translate("chara_hero_girl"));
    DialogView* dialog = View::binder.Find<DialogView>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetVisible(true);
    each(dialog->characterNameText, characters, "dialog speaker");
    each(dialog->contentText, lines, "dialog line");
    dialog->SetVisible(false);
    ShopView* shop = View::binder.Find<ShopView>();
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> descriptions =
        translated({"shop_no_money", "shop_free", "shop_inventory_full", "shop_sell_description"});
    // Item descriptions and the shop's own messages share one label, so they go through it as one
    // list.
    for (const ItemDB::Item& item : ItemDB::Get().itemList) descriptions.push_back(item.ShopDescription());
    each(shop->_descriptionText, descriptions, "shop description");
    each(shop->_priceText, {"99999"}, "shop price");
    each(shop->_coinsText, {"99999"}, "shop coins");
    each(shop->_buttonLabel, translated({"SHOP_BUY", "SHOP_SELL"}), "shop deal");
    each(shop->_buttonLabelDisabled, translated({"SHOP_BUY", "SHOP_SELL"}), "shop deal refused");
    // ... the level screen's texts the game writes: each level's name, both music states of
    // the pause menu, both victory titles and both sets of controls.
    LevelNameView* name = View::binder.Find<LevelNameView>();
    ASSERT_NE(name, nullptr);
    for (const std::string& level : levels) {
      name->SetLevelName(level);
      check("Level", "(level " + level + ")");
    }
    ViewPause* pause = View::binder.Find<ViewPause>();
    ASSERT_NE(pause, nullptr);
    for (bool muted : {false, true}) {
      pause->SetMusicMuted(muted);
      check("Level", muted ? "(music off)" : "(music on)");
    }
    AnimWinEvents* win = View::binder.Find<AnimWinEvents>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->winTitle);
    GridInputLabels* controls = View::binder.Find<GridInputLabels>();
    ASSERT_NE(controls, nullptr);
    ASSERT_TRUE(controls->label);
    for (const char* key : {"LEVEL_WIN", "LEVEL_WIN_CHEST"}) {
      win->winTitle->SetText(engine::Localization::Translate(key));
      check("Level", key);
    }
    for (const char* key :
         {"LEVEL_CONTROLS_KEYBOARD", "LEVEL_CONTROLS_PAD", "LEVEL_CONTROLS_AIM_KEYBOARD", "LEVEL_CONTROLS_AIM_PAD"}) {
      controls->label->SetText(engine::Localization::Translate(key));
      check("Level", key);
    }
    // ... the inventory pop-up with every item's name and description and every refusal.
    InventoryView* inventory = View::binder.Find<InventoryView>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->nameText && inventory->descriptionText);
    inventory->SetVisible(true);
    std::vector<std::string> itemTexts =
        translated({"inventory_empty_desc", "item_not_available", "item_life_full", "item_already_frozen"});
    for (const ItemDB::Item& item : ItemDB::Get().itemList) {
      inventory->nameText->SetText(item.Name());
      check("Level", "(item name " + item.Name() + ")");
      // Descriptions wait for the loop below, as they share a label with the refusals already in
      // itemTexts.
      itemTexts.push_back(item.Description());
    }
    for (const std::string& text : itemTexts) {
      inventory->descriptionText->SetText(text);
      check("Level", "(item description " + text + ")");
    }
    inventory->SetVisible(false);
    // ... and a quest level's reminder and lost-quest notice with every condition's text.
    QuestReminderView* reminder = View::binder.Find<QuestReminderView>();
    QuestLoseReminderView* lostQuest = View::binder.Find<QuestLoseReminderView>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(lostQuest, nullptr);
    reminder->SetVisible(true);
    lostQuest->SetVisible(true);
    for (const char* key : {"quest_condition_timer", "quest_condition_noitem", "quest_condition_perfect",
                            "quest_condition_troll", "quest_condition_default"}) {
      reminder->Setup(engine::Localization::Translate(key), false);
      lostQuest->SetText(engine::Localization::Translate(key));
      check("Level", key);
    }
    // The timed form has a remaining time in place of a condition text, so it is set up and
    // checked apart from the conditions above.
    reminder->Setup("", true);
    reminder->SetRemainingTime(5999);
    check("Level", "(quest timer)");
    reminder->SetVisible(false);
    lostQuest->SetVisible(false);
    // Guards against an empty success: if no label got a font size, the checks above could pass
    // without measuring anything.
    EXPECT_GT(laidOut, 50) << "the texts were laid out with a real font";
  }
  // The language is static, not part of the engine built here, so it is set back for tests that
  // run later in the same process.
  engine::Localization::SetCurrentLanguage("English");
}

}  // namespace
