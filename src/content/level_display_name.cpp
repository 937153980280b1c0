/*
 * Makes the texts shown for a level from its name: a title, translated if possible, and a size.
 * Both use SizePrefixLength to split off the size.
 */
#include "content/level_display_name.h"

#include "engine/localization.h"

namespace {
// Returns the index of the underscore after a size, or 0 for no size: "10x10_key" gives 5, while
// "10x_key" and "box_key" give 0.
size_t SizePrefixLength(std::string_view name) {
  size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return 0;
  std::string_view size = name.substr(0, underscore);
  size_t x = size.find('x');
  if (x == std::string_view::npos || x == 0 || x + 1 == size.size()) return 0;
  for (size_t i = 0; i < size.size(); ++i) {
    if (i != x && (size[i] < '0' || size[i] > '9')) return 0;
  }
  return underscore;
}
}  // namespace

std::string LevelDisplayName(std::string_view levelName) {
  if (const std::string* translated = engine::Localization::Find(levelName)) return *translated;
  size_t prefix = SizePrefixLength(levelName);
  std::string name(prefix > 0 ? levelName.substr(prefix + 1) : levelName);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  // The name can be empty here, as "10x10_" leaves nothing after its prefix.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

std::string LevelSizeText(std::string_view levelName) {
  size_t prefix = SizePrefixLength(levelName);
  if (prefix == 0) return {};
  std::string size(levelName.substr(0, prefix));
  size.replace(size.find('x'), 1, "\u00d7");
  return size;
}
