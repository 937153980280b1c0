/*
 * Follows the options from their setters to the places where they take effect. A setter stores its
 * value through PlayerPrefsSave, which reaches the fixture's Save by the callbacks given to Init;
 * the Apply methods then carry the stored values to AudioSettings and Localization. The preference
 * store and the language are global state, so the fixture sets them up before a test and resets
 * them afterwards. The closing test checks the table of language names and needs none of this.
 */
#include "persistence/options.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/audio_settings.h"
#include "engine/localization.h"
#include "engine/storage.h"
#include "persistence/loc_utils.h"
#include "persistence/player_prefs_save.h"
#include "persistence/save.h"
#include "temp_data_folder.h"

namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no language stored, savedLanguage falls back to the current system language, so a fixed
    // locale keeps the results independent of the machine.
    engine::Localization::Init("en_GB.UTF-8");
    PlayerPrefsSave::Init([this]() -> PlayerPrefsSaveData& { return save.GetPlayerPrefs(); }, [this] { save.Write(); });
  }
  void TearDown() override {
    // The callbacks hold this fixture, so they are dropped while save still exists.
    PlayerPrefsSave::Init(nullptr, nullptr);
    engine::Localization::Init("en_GB.UTF-8");
  }

  Save save;
  Options options;
};

TEST_F(OptionsTest, FreshSaveReadsTheDefaults) {
  EXPECT_EQ(options.controls(), Options::OPTIONS_CONTROLS_PAD);
  EXPECT_EQ(options.savedSoundLevel(), 5);
  EXPECT_FALSE(options.isZen());
  EXPECT_FALSE(options.isAutoFill());
  EXPECT_EQ(options.savedLanguage(), "English");
  // Nothing has been stored, so the fallback changes with the locale although no setter was
  // called.
  engine::Localization::Init("fr_FR.UTF-8");
  EXPECT_EQ(options.savedLanguage(), "French");
  // Reading a default must not store it; otherwise a player's language would be fixed by merely
  // looking at it.
  EXPECT_TRUE(save.GetPlayerPrefs() == PlayerPrefsSaveData());

  options.ApplyAll();
  // The default level of 5 on the scale 0 to 10 gives half volume.
  EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), 0.5f);
}

TEST_F(OptionsTest, SettersStoreTypedValuesUnderTheirKeys) {
  options.SetIsZen(true);
  options.SetIsAutoFill(true);
  options.SetControls(Options::OPTIONS_CONTROLS_TOUCH);
  options.SetSavedSoundLevel(10);
  options.SetSavedLanguage("French");
  const PlayerPrefsSaveData& prefs = save.GetPlayerPrefs();
  // FindInt hands back a pointer through its second argument; the ASSERT stops the test before a
  // null pointer could be read.
  const PlayerPrefsSaveData::IntValue* zen = nullptr;
  ASSERT_TRUE(prefs.FindInt("Options_Zen", zen));
  EXPECT_EQ(zen->value, 1);
  const PlayerPrefsSaveData::IntValue* autoFill = nullptr;
  ASSERT_TRUE(prefs.FindInt("Options_AutoFill", autoFill));
  EXPECT_EQ(autoFill->value, 1);
  const PlayerPrefsSaveData::StringValue* lang = nullptr;
  ASSERT_TRUE(prefs.FindString("Options_Lang", lang));
  EXPECT_EQ(lang->value, "French");
  EXPECT_EQ(options.controls(), 1);
  EXPECT_TRUE(options.isZen());

  options.SetIsZen(false);
  // Turning the option off writes 0 into the existing entry and does not remove it. Zen was stored
  // first, hence index 0.
  EXPECT_EQ(prefs.IntValues[0].value, 0);
  EXPECT_FALSE(options.isZen());
}

TEST_F(OptionsTest, ApplyAllSetsVolumeAndLanguage) {
  options.SetSavedSoundLevel(3);
  // The stored name is matched without regard to case, and CurrentLanguage reports the usual
  // spelling.
  options.SetSavedLanguage("FRENCH");
  options.ApplyAll();
  EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), 0.3f);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
  options.SetSavedSoundLevel(0);
  options.ApplySoundLevel();
  EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), 0.0f);
}

TEST_F(OptionsTest, MapFollowsItsFormulaAndVolumeStaysInRange) {
  // Scales the distance from the lower bound: (3 - 2) / (4 - 2) is 0.5, and half of the way from
  // 10 to 20 is 15. The distance loses its sign, so -5 gives 0.5 just as 5 does.
  EXPECT_FLOAT_EQ(Options::Map(5, 0, 10, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Options::Map(10, 0, 10, 0, 1), 1.0f);
  EXPECT_FLOAT_EQ(Options::Map(-5, 0, 10, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Options::Map(3, 2, 4, 10, 20), 15.0f);
  // The formula alone would give 1.5 here; ApplySoundLevel limits the volume to 1.
  options.SetSavedSoundLevel(15);
  options.ApplySoundLevel();
  EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), 1.0f);
}

// A level outside 0 … 10 (a file edited by hand) plays as the options screen shows it, clamped:
// below 0 is silence, not the mirrored level the formula alone would give.
TEST_F(OptionsTest, AStoredLevelOutOfRangePlaysAsTheScreenShowsIt) {
  // By the formula alone -10 would come out as full volume, the furthest possible from the silence
  // expected.
  for (auto [stored, volume] : {std::pair{-5, 0.0f}, std::pair{-10, 0.0f}, std::pair{15, 1.0f}}) {
    options.SetSavedSoundLevel(stored);
    options.ApplySoundLevel();
    EXPECT_FLOAT_EQ(engine::AudioSettings::masterVolume(), volume) << stored;
  }
}

TEST_F(OptionsTest, ChangesReachTheFileOnlyWhenSaved) {
  // Gives save.json an empty folder of its own, which the check for a missing file relies on.
  TempDataFolder folder;
  options.SetIsZen(true);
  EXPECT_FALSE(engine::Storage::Exists("save.json"));
  options.Save();
  // Reads from disk into a second object, so the value cannot come from the save in memory.
  Save read = Save::Read();
  const PlayerPrefsSaveData::IntValue* zen = nullptr;
  ASSERT_TRUE(read.GetPlayerPrefs().FindInt("Options_Zen", zen));
  EXPECT_EQ(zen->value, 1);
}

TEST(LocUtilsTest, ShownNamesOfEnglishLanguageNames) {
  // The spellings vary in case because the lookup ignores it. An unknown or empty name gives an
  // empty text, not the name itself.
  const std::pair<const char*, const char*> cases[] = {
      {"English", "English"},
      {"FRENCH", "Fran\u00e7ais"},
      {"german", "Deutsch"},
      {"Spanish", "Espa\u00f1ol"},
      {"italian", "Italiano"},
      {"Russian", "P\u0443\u0441\u0441\u043a\u0438\u0439"},
      {"korean", "\ud55c\uad6d\uc5b4"},
      {"Japanese", "\u65e5\u672c\u8a9e"},
      {"chinese", "\u7b80\u4f53\u4e2d\u6587"},
      {"Klingon", ""},
      {"", ""},
  };
  for (auto [english, shown] : cases) EXPECT_EQ(LocUtils::LanguageNameFromEnglish(english), shown) << english;
  // The Russian name starts with the Latin letter P.
  EXPECT_EQ(LocUtils::LanguageNameFromEnglish("russian")[0], 'P');
}

}  // namespace
