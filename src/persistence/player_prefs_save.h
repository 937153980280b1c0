#pragma once
// Typed settings by string key, kept inside the save so they travel with it. The store holds no
// data itself: every call fetches the current data through the getter handed to Init.
// Before Init (or after Init with a missing callable) gets return their default and sets are lost.
#include <functional>
#include <string>
#include <string_view>

#include "persistence/player_prefs_save_data.h"

class PlayerPrefsSave {
 public:
  // Written by the level when the player toggles its music: 1 on (also when absent), 0 muted.
  static constexpr const char* ENABLE_LEVEL_MUSIC_KEY = "enableLevelMusic";

  using DataGetter = std::function<PlayerPrefsSaveData&()>;
  using SaveCallback = std::function<void()>;

  // Initialised when both are present; Init(nullptr, nullptr) disconnects the store.
  static void Init(DataGetter dataGetter, SaveCallback saveCallback);
  static bool IsInitialized() { return s_initialized; }

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Updates the key's entry in that type's list, or appends one. Memory only until Save().
  static void SetInt(std::string_view key, int value);
  // A value that is not finite cannot be written to the file: it is refused with a warning.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Looks in all four lists, including the boolean one.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the whole save file through the save callable.
  static void Save();

 private:
  static PlayerPrefsSaveData* Data();

  static DataGetter s_dataGetter;
  static SaveCallback s_saveCallback;
  static bool s_initialized;
};
