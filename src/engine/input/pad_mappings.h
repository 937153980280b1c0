#pragma once
// Gamepad mapping lines in the common controller-database text format
// ("GUID,name,a:b0,b:b1,...,platform:Linux"), as players put them in SDL_GAMECONTROLLERCONFIG or
// in gamecontrollerdb.txt in the data folder. Lines are checked here before SDL sees them, so a
// typo gives a line with file and line number instead of a pad that silently does nothing.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class PadMappings {
 public:
  // The file players can add mappings to, in the data folder.
  static constexpr const char* kFileName = "gamecontrollerdb.txt";

  // "" for a good mapping line, else what is wrong with it.
  static std::string CheckLine(std::string_view line);
  // Walks `text` line by line (blank lines and '#' comments are skipped); a bad line is logged as
  // "{source}:{line}: {problem}" and skipped, a good one is handed to `add`. Returns the number
  // of good lines.
  static int ForEachGoodLine(std::string_view text, std::string_view source,
                             const std::function<void(const std::string& line)>& add);
};

}  // namespace engine
