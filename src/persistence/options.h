#pragma once
// The player's five settings. Options keeps no state: every property reads or writes the
// preference store at once (so the values live in the save and reach the file with it).
#include <string>

class Options {
 public:
  static constexpr const char* PlayerPref_Options_Controls = "Options_Controls";
  static constexpr const char* PlayerPref_Options_Sound = "Options_Sound";
  static constexpr const char* PlayerPref_Options_Zen = "Options_Zen";
  static constexpr const char* PlayerPref_Options_AutoFill = "Options_AutoFill";
  static constexpr const char* PlayerPref_Options_Lang = "Options_Lang";

  static constexpr int OPTIONS_CONTROLS_PAD = 0;
  static constexpr int OPTIONS_CONTROLS_TOUCH = 1;
  static constexpr int DEFAULT_CONTROLS = OPTIONS_CONTROLS_PAD;
  static constexpr int DEFAULT_SOUND_LEVEL = 5;
  static constexpr int DEFAULT_ZEN = 0;
  static constexpr int DEFAULT_AUTOFILL = 0;

  int controls() const;
  void SetControls(int value);
  // 0 … 10, tenths of full volume.
  int savedSoundLevel() const;
  void SetSavedSoundLevel(int value);
  bool isZen() const;
  void SetIsZen(bool value);
  bool isAutoFill() const;
  void SetIsAutoFill(bool value);
  // An English language name; the localisation service's current language when none is stored.
  std::string savedLanguage() const;
  void SetSavedLanguage(const std::string& value);

  // Master volume = Map(level, 0, 10, 0, 1).
  void ApplySoundLevel();
  void ApplyLanguage();
  // The control scheme takes effect where it is read.
  void ApplyControls() {}
  // Sound level, then language.
  void ApplyAll();
  // Writes the whole save file through the preference store.
  void Save();

  static float Map(float value, float fromMin, float fromMax, float toMin, float toMax);
};
