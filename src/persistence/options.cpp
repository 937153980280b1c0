/*
 * Translates between typed settings and the string-keyed preference store, supplying a default
 * where nothing is stored. Setters change only the stored value; the Apply methods read it back
 * and pass it to the audio and localization services, and Save writes it to disk. A change to
 * sound or language therefore needs set, apply and save, in that order.
 */
#include "persistence/options.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_settings.h"
#include "engine/localization.h"
#include "persistence/player_prefs_save.h"

int Options::controls() const { return PlayerPrefsSave::GetInt(PlayerPref_Options_Controls, DEFAULT_CONTROLS); }
void Options::SetControls(int value) { PlayerPrefsSave::SetInt(PlayerPref_Options_Controls, value); }

int Options::savedSoundLevel() const { return PlayerPrefsSave::GetInt(PlayerPref_Options_Sound, DEFAULT_SOUND_LEVEL); }
void Options::SetSavedSoundLevel(int value) { PlayerPrefsSave::SetInt(PlayerPref_Options_Sound, value); }

// The store is used with integers here: any value other than 0 reads as true, while the setter
// writes just 0 or 1.
bool Options::isZen() const { return PlayerPrefsSave::GetInt(PlayerPref_Options_Zen, DEFAULT_ZEN) != 0; }
void Options::SetIsZen(bool value) { PlayerPrefsSave::SetInt(PlayerPref_Options_Zen, value ? 1 : 0); }

bool Options::isAutoFill() const { return PlayerPrefsSave::GetInt(PlayerPref_Options_AutoFill, DEFAULT_AUTOFILL) != 0; }
void Options::SetIsAutoFill(bool value) { PlayerPrefsSave::SetInt(PlayerPref_Options_AutoFill, value ? 1 : 0); }

std::string Options::savedLanguage() const {
  return PlayerPrefsSave::GetString(PlayerPref_Options_Lang, engine::Localization::CurrentLanguage());
}
void Options::SetSavedLanguage(const std::string& value) { PlayerPrefsSave::SetString(PlayerPref_Options_Lang, value); }

void Options::ApplySoundLevel() {
  // Clamped as the options screen shows it: Map mirrors a negative level into an audible one.
  const int level = std::clamp(savedSoundLevel(), 0, 10);
  // Level 7 becomes a master volume of 0.7.
  engine::AudioSettings::SetMasterVolume(Map(static_cast<float>(level), 0, 10, 0, 1));
}

// With no language stored, this sets the current language to itself.
void Options::ApplyLanguage() { engine::Localization::SetCurrentLanguage(savedLanguage()); }

void Options::ApplyAll() {
  ApplySoundLevel();
  ApplyLanguage();
}

void Options::Save() { PlayerPrefsSave::Save(); }

float Options::Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
  // The absolute value folds inputs below fromMin back into the range: with 0 to 10 mapped to 0 to
  // 1, -3 gives 0.3 like 3. Inputs above fromMax are not limited, so 12 gives 1.2. fromMin and
  // fromMax must differ, as their difference is the divisor.
  return std::fabs((fromMin - value) / (fromMax - fromMin)) * (toMax - toMin) + toMin;
}
