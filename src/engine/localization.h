#pragma once
// The game's texts in several languages. Tables are resources: "Localization/languages" lists the
// enabled languages in order and maps locale codes to them; "Localization/<Language>" maps text
// keys to UTF-8 texts. English is loaded by its own name whether listed or not, and is what every
// other table falls back to: a text missing from the current table reads in English. A table
// that cannot be loaded is left out with an error line. The start-up language follows the
// system locale when its table loaded, else English.
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace engine {

class Localization {
 public:
  static constexpr const char* LANGUAGES_RESOURCE = "Localization/languages";

  // (Re)loads the tables and picks the language of the system locale (LC_ALL, LC_MESSAGES, LANG).
  // Every other call initialises on first use, so calling this is only needed to reload.
  static void Init();
  // Same with an explicit locale such as "fr_FR.UTF-8" (empty: English).
  static void Init(std::string_view systemLocale);

  // The English texts compiled into the game: used when "Localization/English" is missing or
  // broken, so a damaged install still reads in English. Takes effect at the next Init.
  static void SetBuiltInEnglish(std::string_view json);

  // English names, as listed by the languages record ("English", "French").
  static const std::string& CurrentLanguage();
  static const std::vector<std::string>& EnabledLanguages();
  // Case-insensitive match against the enabled languages; an unknown name logs a warning and
  // changes nothing. Returns whether `name` is enabled. Raises onLanguageChanged on a change.
  static bool SetCurrentLanguage(std::string_view name);

  // The text of `key` in the current language. A missing key logs one warning per key and
  // language and reads as the English text, or as the key itself when English lacks it too. The reference stays valid
  // until the next Init.
  static const std::string& Translate(std::string_view key);
  // The text, or nullptr when the current language has none (no warning).
  static const std::string* Find(std::string_view key);

  // Raised with the new language's name.
  static Signal<const std::string&>& onLanguageChanged();
};

}  // namespace engine
