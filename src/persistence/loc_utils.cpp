/*
 * Finds a language's own name by comparing the lowercased English name with a small table, one
 * entry after the other.
 */
#include "persistence/loc_utils.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"english", "English"},
    {"french", "Fran\u00e7ais"},
    {"german", "Deutsch"},
    {"spanish", "Espa\u00f1ol"},
    {"italian", "Italiano"},
    // Begins with the Latin capital P, as the picker has always shown it.
    {"russian", "P\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"korean", "\ud55c\uad6d\uc5b4"},
    {"japanese", "\u65e5\u672c\u8a9e"},
    {"chinese", "\u7b80\u4f53\u4e2d\u6587"},
};

}  // namespace

std::string LocUtils::LanguageNameFromEnglish(std::string_view englishName) {
  std::string lowered(englishName);
  for (char& c : lowered) {
    // Changes only A to Z, independent of the locale. The English names in the table must
    // therefore be lowercase, or they would never match.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const auto& [english, shown] : NAMES) {
    if (english == lowered) return std::string(shown);
  }
  return {};
}
