/*
 * Exercises the key and value store that sits on top of a Save. PlayerPrefsSave is static and owns
 * no values here: one callback from Init supplies the preferences of the current save, the other
 * writes that save to disk. Setters therefore change memory, and Save carries the changes to the
 * file. Until both callbacks are present the store answers with defaults and drops what it is
 * given.
 */
#include "persistence/player_prefs_save.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/save.h"
#include "temp_data_folder.h"

namespace {

// The store connected to one save, as the boot sequence connects it.
class PlayerPrefsSaveTest : public ::testing::Test {
 protected:
  // Called by the tests and not by a SetUp, because the first test needs the unconnected state.
  // The counter shows how often the store asked for a write.
  void Connect() {
    PlayerPrefsSave::Init([this]() -> PlayerPrefsSaveData& { return save.GetPlayerPrefs(); },
                          [this] {
                            ++writes;
                            save.Write();
                          });
  }
  // The callbacks refer to members of this fixture, so they must be gone before it is destroyed.
  void TearDown() override { PlayerPrefsSave::Init(nullptr, nullptr); }

  Save save;
  int writes = 0;
};

TEST_F(PlayerPrefsSaveTest, BeforeInitGetsReturnDefaultsAndSetsAreLost) {
  // Placed in the save directly, so that a result of -1 shows the store did not look there.
  save.GetPlayerPrefs().IntValues.push_back({"k", 4});
  EXPECT_EQ(PlayerPrefsSave::GetInt("k", -1), -1);
  PlayerPrefsSave::SetInt("new", 1);
  PlayerPrefsSave::Save();
  EXPECT_FALSE(PlayerPrefsSave::HasKey("k"));
  EXPECT_EQ(save.GetPlayerPrefs().IntValues.size(), 1u);

  // Half a connection counts as none: with no way to write, even reads fall back to the default.
  PlayerPrefsSave::Init([this]() -> PlayerPrefsSaveData& { return save.GetPlayerPrefs(); }, nullptr);
  EXPECT_FALSE(PlayerPrefsSave::IsInitialized());
  EXPECT_EQ(PlayerPrefsSave::GetInt("k", -1), -1);

  Connect();
  EXPECT_EQ(PlayerPrefsSave::GetInt("k", -1), 4);
}

TEST_F(PlayerPrefsSaveTest, SettingAKeyTwiceUpdatesItsEntry) {
  Connect();
  PlayerPrefsSave::SetInt("a", 1);
  PlayerPrefsSave::SetInt("b", 2);
  PlayerPrefsSave::SetInt("a", 3);
  const auto& ints = save.GetPlayerPrefs().IntValues;
  ASSERT_EQ(ints.size(), 2u);
  // The second value for "a" replaced the first in place; "a" was neither appended again nor moved
  // behind "b".
  EXPECT_EQ(ints[0].id, "a");
  EXPECT_EQ(ints[0].value, 3);
  EXPECT_EQ(PlayerPrefsSave::GetInt("a"), 3);
}

TEST_F(PlayerPrefsSaveTest, TypesAreSeparateListsWithoutConversion) {
  Connect();
  PlayerPrefsSave::SetInt("k", 1);
  // The same key may live in two lists at once, since a key is unique per type and not overall.
  PlayerPrefsSave::SetString("k", "x");
  PlayerPrefsSave::SetFloat("f", 0.25f);
  EXPECT_EQ(save.GetPlayerPrefs().IntValues.size(), 1u);
  EXPECT_EQ(save.GetPlayerPrefs().StringValues.size(), 1u);
  EXPECT_EQ(PlayerPrefsSave::GetString("k"), "x");
  // "f" exists as a float, yet the getters for text and integers behave as if it were absent and
  // return the caller's default.
  EXPECT_EQ(PlayerPrefsSave::GetString("f", "none"), "none");
  EXPECT_EQ(PlayerPrefsSave::GetInt("f", 9), 9);
  EXPECT_EQ(PlayerPrefsSave::GetFloat("f"), 0.25f);
  EXPECT_EQ(PlayerPrefsSave::GetFloat("k", 2.5f), 2.5f);

  // Removes the key from both lists that hold it, whatever the type, and leaves "f" alone.
  PlayerPrefsSave::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefsSave::HasKey("k"));
  EXPECT_TRUE(save.GetPlayerPrefs().IntValues.empty());
  EXPECT_TRUE(save.GetPlayerPrefs().StringValues.empty());
  EXPECT_TRUE(PlayerPrefsSave::HasKey("f"));
}

TEST_F(PlayerPrefsSaveTest, HasKeyLooksInTheBooleanListToo) {
  Connect();
  // The value false matters: HasKey must report that the entry exists, not what it contains.
  save.GetPlayerPrefs().BoolValues.push_back({"flag", false});
  EXPECT_TRUE(PlayerPrefsSave::HasKey("flag"));
  EXPECT_FALSE(PlayerPrefsSave::HasKey("Flag"));
  PlayerPrefsSave::DeleteKey("flag");
  EXPECT_TRUE(save.GetPlayerPrefs().BoolValues.empty());
}

TEST_F(PlayerPrefsSaveTest, NonFiniteFloatsAreRefused) {
  Connect();
  engine::LogCapture capture;
  // JSON has no notation for infinity, so such a value could not be written to the save file.
  PlayerPrefsSave::SetFloat("f", std::numeric_limits<float>::infinity());
  EXPECT_FALSE(PlayerPrefsSave::HasKey("f"));
  EXPECT_EQ(
      capture.Count(engine::LogLevel::Warning, "PlayerPrefs: the value for \"f\" is not a finite number; not stored."),
      1);
}

TEST_F(PlayerPrefsSaveTest, EveryCallUsesTheSaveCurrentAtThatMoment) {
  Connect();
  PlayerPrefsSave::SetInt("k", 1);
  // Replaces the save's contents while the store stays connected. A store that kept its own copy
  // of the values would still find "k".
  save = Save();
  EXPECT_FALSE(PlayerPrefsSave::HasKey("k"));
  PlayerPrefsSave::SetInt("k", 2);
  EXPECT_EQ(save.GetPlayerPrefs().IntValues.at(0).value, 2);
}

TEST_F(PlayerPrefsSaveTest, LevelMusicIsOnUntilMutedAndTheMuteSurvivesARun) {
  TempDataFolder folder;
  Connect();
  // A missing key means on, and that comes from the default 1 passed by the caller, not from a
  // stored entry.
  EXPECT_EQ(PlayerPrefsSave::GetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, 1), 1);
  PlayerPrefsSave::SetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, 0);
  PlayerPrefsSave::Save();
  save = Save::Read();
  // The key is spelled out here, which pins the name found in existing files; a changed constant
  // would lose the player's mute.
  EXPECT_EQ(PlayerPrefsSave::GetInt("enableLevelMusic", 1), 0);
}

TEST_F(PlayerPrefsSaveTest, ValuesReachTheFileOnlyThroughSave) {
  TempDataFolder folder;
  Connect();
  PlayerPrefsSave::SetInt("Options_Sound", 3);
  PlayerPrefsSave::SetFloat("scale", 1.5f);
  PlayerPrefsSave::SetString("Options_Lang", "French");
  save.GetPlayerPrefs().BoolValues.push_back({"b", true});
  EXPECT_FALSE(engine::Storage::Exists("save.json"));
  PlayerPrefsSave::Save();
  // Three setters and a direct change led to a single write, the one requested by Save.
  EXPECT_EQ(writes, 1);
  Save read = Save::Read();
  EXPECT_TRUE(read.GetPlayerPrefs() == save.GetPlayerPrefs());

  PlayerPrefsSave::DeleteAll();
  PlayerPrefsSave::Save();
  // The raw text is checked because emptied lists must stay in the file as empty arrays, not
  // disappear.
  const std::string text = engine::Storage::ReadText("save.json").value_or("");
  EXPECT_NE(text.find("\"preferences\":{\"BoolValues\":[],\"IntValues\":[],\"FloatValues\":[],\"StringValues\":[]}"),
            std::string::npos)
      << text;
}

}  // namespace
