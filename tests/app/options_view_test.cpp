/*
 * Runs the options screen inside a booted game, reached from the title as a player would reach it.
 * Key presses move between rows and change values; the tests then compare the row labels, the
 * stored options, the running audio and language settings, and the save file. Changes take effect
 * in memory at once but reach the file when the screen closes, so several checks depend on whether
 * the screen is still open.
 */
#include "app/options_view.h"

#include <gtest/gtest.h>

#include <string>

#include "app/view_title.h"
#include "booted_game.h"
#include "engine/audio_settings.h"
#include "engine/storage.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "persistence/options.h"
#include "persistence/player_prefs_save.h"

namespace {

using engine::KeyCode;

class OptionsScreenTest : public ::testing::Test {
 protected:
  // The title must accept input before the menu event is sent, and the screen gets two frames to
  // open. The ASSERTs stop a test here, before it would use a null or hidden view.
  void SetUp() override {
    world.WaitForTitleInput();
    options = world.Find<OptionsView>();
    ASSERT_NE(options, nullptr);
    Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::OPTIONS));
    world.Frames(2);
    ASSERT_TRUE(options->IsVisible());
  }

  // Moves the selection to `row` from the sound row (selected when the screen opens).
  void GoToRow(OptionsView::Row row) {
    // Rows are numbered from zero, so the row number is also the count of presses. This holds only
    // from the sound row; a second call in the same test would start from the wrong place.
    for (int i = 0; i < row; ++i) world.TapKey(KeyCode::DownArrow);
  }
  std::string Label(OptionsView::Row row) const { return options->rows[row]->label->text(); }
  // A missing file reads as an empty string, so a search in it finds nothing instead of failing.
  std::string SavedFile() const { return engine::Storage::ReadText(Save::SAVE_FILE).value_or(""); }

  BootedGame world;
  OptionsView* options = nullptr;
};

TEST_F(OptionsScreenTest, PickersWrapExceptTheSoundLevelWhichStopsAtItsEnds) {
  struct Case {
    OptionsView::Row row;
    KeyCode key;
    int presses;
    const char* shown;
  };
  // The cases share one screen and build on each other: the second sound case starts from the 100
  // % left by the first. Rows must stay in screen order, because the loop below only moves down.
  const Case cases[] = {
      {OptionsView::SOUND, KeyCode::RightArrow, 8, "100%"},  // from 50 %, stops at 100 %
      {OptionsView::SOUND, KeyCode::LeftArrow, 14, "0%"},
      {OptionsView::LANGUAGE, KeyCode::RightArrow, 2, "English"},  // English, French, English
      {OptionsView::CONTROLS, KeyCode::LeftArrow, 1, "Touch"},     // from D-pad, round to the last
      {OptionsView::AUTO_FILL, KeyCode::RightArrow, 3, "On"},
      {OptionsView::ZEN, KeyCode::LeftArrow, 1, "On"},
  };
  OptionsView::Row at = OptionsView::SOUND;
  for (const Case& c : cases) {
    // Presses just the difference from the row reached last; a case on the same row presses
    // nothing here.
    for (int i = at; i < c.row; ++i) world.TapKey(KeyCode::DownArrow);
    at = c.row;
    for (int i = 0; i < c.presses; ++i) world.TapKey(c.key);
    EXPECT_EQ(Label(c.row), c.shown) << "row " << c.row;
  }
  // Read back through a separate Options object, so the values come from the store and not from
  // the labels on the screen.
  const Options stored;
  EXPECT_EQ(stored.savedSoundLevel(), 0);
  EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), 0.0f) << "the volume follows at once";
  EXPECT_EQ(stored.controls(), Options::OPTIONS_CONTROLS_TOUCH);
  EXPECT_TRUE(stored.isAutoFill());
  EXPECT_TRUE(stored.isZen());
  // At 0 % the left arrow is grey and the right one white.
  EXPECT_EQ(options->rows[OptionsView::SOUND]->previousArrow->targetGraphic()->color(), ListValueView::ARROW_DISABLED);
  EXPECT_EQ(options->rows[OptionsView::SOUND]->nextArrow->targetGraphic()->color(), ListValueView::ARROW_ENABLED);
}

TEST_F(OptionsScreenTest, ChangesReachTheFileWhenTheScreenCloses) {
  GoToRow(OptionsView::ZEN);
  world.TapKey(KeyCode::RightArrow);
  // The default of -1 tells a value that was never stored apart from a stored 0.
  EXPECT_EQ(PlayerPrefsSave::GetInt(Options::PlayerPref_Options_Zen, -1), 1);
  EXPECT_EQ(SavedFile().find("Options_Zen"), std::string::npos) << "nothing written while the screen is open";
  world.TapKey(KeyCode::Return);
  EXPECT_FALSE(options->IsVisible());
  const std::string file = SavedFile();
  EXPECT_NE(file.find("Options_Zen"), std::string::npos) << file;
  // Parsing the file again must give the same preferences as the running game holds, not merely
  // contain the key.
  EXPECT_EQ(Save::Read().GetPlayerPrefs(), world.game().save.GetPlayerPrefs());
}

TEST_F(OptionsScreenTest, TheLanguageSwitchRetranslatesEveryTextShownAtOnce) {
  ViewTitle* title = world.Find<ViewTitle>();
  ASSERT_NE(title, nullptr);
  // This label and the Zen value are not on the row being changed, so they show that the switch
  // reaches other texts too.
  auto* languageName = options->rows[OptionsView::LANGUAGE]->gameObject().Find("Name")->GetComponent<engine::UIText>();
  EXPECT_EQ(languageName->text(), "Language");
  EXPECT_EQ(Label(OptionsView::ZEN), "Off");

  GoToRow(OptionsView::LANGUAGE);
  world.TapKey(KeyCode::RightArrow);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
  EXPECT_EQ(Label(OptionsView::LANGUAGE), "Fran\u00e7ais");
  EXPECT_EQ(languageName->text(), "Langue");
  EXPECT_EQ(Label(OptionsView::ZEN), "D\u00e9sactiv\u00e9");
  EXPECT_EQ(title->textNewOrContinue->text(), "Nouvelle partie") << "the menu behind follows too";

  // Cancel closes the screen as confirm does: the language is written to the file and the title's
  // menu selects its options entry again.
  world.TapKey(KeyCode::Escape);
  EXPECT_EQ(title->menu->selectedIndex(), ViewTitle::ENTRY_OPTIONS);
  EXPECT_EQ(Options().savedLanguage(), "French");
  EXPECT_NE(SavedFile().find("French"), std::string::npos);
}

TEST_F(OptionsScreenTest, TheAchievementsPageOpensFromItsButtonAndClosesBackOntoIt) {
  // ROW_COUNT is one past the last row, so that many presses from the sound row land on the
  // button.
  GoToRow(OptionsView::ROW_COUNT);  // the achievements button, below the last row
  ASSERT_EQ(world.Selected(), &options->buttonAchievements->gameObject());
  world.TapKey(KeyCode::Return);
  View* page = options->achievementsView.get();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsVisible());
  EXPECT_TRUE(options->IsVisible()) << "confirm on the button opened the page instead of closing the screen";
  world.TapKey(KeyCode::Return);  // its back button
  EXPECT_FALSE(page->IsVisible());
  EXPECT_TRUE(options->IsVisible());
  // The selection is checked one frame after the page has closed.
  world.Frame();
  EXPECT_EQ(world.Selected(), &options->buttonAchievements->gameObject());
}

}  // namespace
