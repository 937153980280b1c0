#pragma once
// Checks the world map under the resource root: the waypoint graph's layout (dangling or lost
// links, two waypoints on one level, waypoints the start cannot reach, teleporters out of biome
// order...), the quests and dialogs its waypoints name, and the portraits their lines show; and the
// adventure as a whole: every level on the map, the game's last level on its last waypoint, each
// biome's achievement won in that biome.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class MapChecker {
 public:
  using Fail = std::function<void(const std::string& file, const std::string& reason)>;

  // `levels`: the levels that exist. Prints an "ok" line and one line per biome when the map
  // passes; a map-less assets folder has nothing to check.
  static void Check(const std::vector<std::string>& levels, const Fail& fail, std::ostream& out);
  // The text keys the map shows, as (what, key): dialog lines (the hero's also in the heroine's
  // words, "<key>_girl"), speakers, quest givers.
  static void NeededTexts(std::vector<std::pair<std::string, std::string>>& needed);
};
