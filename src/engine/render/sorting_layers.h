#pragma once
// Named sorting layers of world renderers, drawn in list order. "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // The game's layers, back to front. "Default" is put first when the list lacks it.
  static void Set(const std::vector<std::string>& names);
  static const std::vector<std::string>& names();
  // Position of the layer in the drawing order; unknown names log a warning and give Default's.
  static int IndexOf(std::string_view name);
  // Same, without the warning; -1 when unknown.
  static int Find(std::string_view name);
  // Changes whenever the list changes, so renderers can refresh cached indices.
  static unsigned version();
};

}  // namespace engine
