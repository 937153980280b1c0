#pragma once
// Names of languages as their speakers write them, for the language picker.
#include <string>
#include <string_view>

class LocUtils {
 public:
  // "french" → "Français"; the lookup ignores case; an unknown name gives "".
  static std::string LanguageNameFromEnglish(std::string_view englishName);
};
