/*
 * Loads the world map and tests it in stages: messages logged while loading, the graph's own
 * check, the rules for the adventure as a whole, then the quests, dialogs, portraits and
 * decorations it refers to. Faults pass through one lambda that counts them, and the summary is
 * printed only if the count stays at zero. A separate entry point loads the content again and
 * lists the text keys that need a translation. Both walk the dialogs through the same helper, so a
 * line that is checked is also a line whose text is asked for.
 */
#include "map_checker.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <memory>
#include <string_view>

#include "content/map_content.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "persistence/achievements.h"

namespace {

bool HasMap() { return engine::Resources::Resolve(MapGraph::RESOURCE_PATH, {".json"}).has_value(); }

// Gathers the standalone dialogs and the four each quest owns, so 2 dialogs and 3 quests give 14
// entries. The pointers lead into `content`, which must outlive the returned list. A quest's
// dialogs are added even when they have no lines; callers loop over the parts, so these add
// nothing.
std::vector<const DialogData*> Dialogs(const MapContent& content) {
  std::vector<const DialogData*> out;
  for (const auto& [id, dialog] : content.dialogs) out.push_back(&dialog);
  for (const auto& [id, quest] : content.quests) {
    for (const DialogData* d : {&quest.intro, &quest.outro, &quest.fail, &quest.done}) out.push_back(d);
  }
  return out;
}

// The achievements won by a biome's last fight, and the biome whose level grants them.
struct BiomeAchievement {
  const char* id;
  BiomeID biome;
};
// An entry takes effect only when some level grants its achievement and that level stands on the
// map; CheckWorld passes over the others.
constexpr BiomeAchievement BIOME_ACHIEVEMENTS[] = {
    {AchievementIDs::WIN_VILLAGE, BiomeID::Village},   {AchievementIDs::WIN_PLAINS, BiomeID::Plain},
    {AchievementIDs::WIN_FOREST, BiomeID::Forest},     {AchievementIDs::WIN_SWAMP, BiomeID::Swamp},
    {AchievementIDs::WIN_CAVE, BiomeID::Cave},         {AchievementIDs::WIN_DESERT, BiomeID::Desert},
    {AchievementIDs::WIN_SEA, BiomeID::Seaside},       {AchievementIDs::WIN_MANGROVE, BiomeID::Mangrove},
    {AchievementIDs::WIN_MOUNTAIN, BiomeID::Mountain},
};

// Compares the text of the ids, not their addresses. Null means no level grants the achievement,
// so callers must test the result before using it.
const char* LevelGranting(std::string_view id) {
  for (const Achievements::LevelAchievement& a : Achievements::LEVEL_ACHIEVEMENTS) {
    if (id == a.id) return a.levelName;
  }
  return nullptr;
}

// The adventure as a whole: every level stands somewhere, the game's last level is the map's last
// waypoint (winning it plays the ending), and each biome's achievement is won in that biome.
void CheckWorld(const MapGraph& graph, const std::vector<std::string>& levels,
                const std::function<void(const std::string&, const std::string&)>& report) {
  // Gives the first level waypoint with this name, or null. A waypoint of another type is ignored
  // even if it carries a level name.
  auto waypointOf = [&](std::string_view level) -> const MapWaypointRecord* {
    for (const MapWaypointRecord& w : graph.waypoints) {
      if (w.type == WaypointTypeID::Level && w.levelName == level) return &w;
    }
    return nullptr;
  };
  for (const std::string& level : levels) {
    if (waypointOf(level) == nullptr)
      report("", engine::Format("level \"{0}\" stands on no waypoint of the map", level));
  }
  // The graph must have at least one waypoint, since back() on an empty vector is undefined. Check
  // makes sure of this before calling.
  const MapWaypointRecord& last = graph.waypoints.back();
  // The order of the tests matters: `finale` may be null and must be ruled out before it is
  // compared. The rule is also skipped when the final level is not in `levels`, so a folder
  // without that level gets no fault here.
  if (const char* finale = LevelGranting(AchievementIDs::GAME_FINISHED);
      finale != nullptr && std::find(levels.begin(), levels.end(), finale) != levels.end() &&
      last.levelName != finale) {
    report("", engine::Format("the last waypoint \"{0}\" ({1}) ends the game: it must be the level \"{2}\"", last.id,
                              last.file, finale));
  }
  // Tested apart from the rule above, so one wrong last waypoint can give two faults.
  if (last.type != WaypointTypeID::Level || !last.quest.empty()) {
    report("", engine::Format("the last waypoint \"{0}\" ({1}) ends the game: it must be a level without a quest",
                              last.id, last.file));
  }
  for (const BiomeAchievement& a : BIOME_ACHIEVEMENTS) {
    const char* level = LevelGranting(a.id);
    const MapWaypointRecord* w = level != nullptr ? waypointOf(level) : nullptr;
    // No waypoint means nothing to compare; a level in `levels` that stands nowhere was already
    // reported by the first loop.
    if (w != nullptr && w->biome != a.biome) {
      report("", engine::Format("waypoint \"{0}\" ({1}): level \"{2}\" wins \"{3}\", an achievement of the {4}, but "
                                "stands in the {5}",
                                w->id, w->file, level, a.id, ToString(a.biome), ToString(w->biome)));
    }
  }
}

// One line per biome: what stands there.
void PrintBiomes(const MapGraph& graph, std::ostream& out) {
  // Scans all waypoints once per region. A waypoint whose biome has no region is counted in no
  // line.
  for (const MapRegionRecord& region : graph.regions) {
    int levels = 0, quests = 0, shops = 0, teleporters = 0, dialogs = 0;
    for (const MapWaypointRecord& w : graph.waypoints) {
      if (w.biome != region.biome) continue;
      levels += w.type == WaypointTypeID::Level ? 1 : 0;
      // The counts overlap: a level waypoint with a quest and a dialog adds one to each of the
      // three. Quests are counted by waypoint, so one named by two waypoints counts twice.
      quests += w.quest.empty() ? 0 : 1;
      shops += w.type == WaypointTypeID::Shop ? 1 : 0;
      teleporters += w.type == WaypointTypeID::Teleporter ? 1 : 0;
      dialogs += w.dialog.empty() ? 0 : 1;
    }
    // The label is joined into one string first because setw pads only the next item written.
    out << "ok   " << std::left << std::setw(22) << ("map " + std::string(ToString(region.biome)))
        << engine::Format("{0} levels ({1} quests), {2} shop{3}, {4} teleporter{5}, {6} dialogs, {7} decorations",
                          levels, quests, shops, shops == 1 ? "" : "s", teleporters, teleporters == 1 ? "" : "s",
                          dialogs, region.decor.size())
        << "\n";
  }
}

}  // namespace

// Checking goes on after a fault, so a single run reports as many as it can find.
void MapChecker::Check(const std::vector<std::string>& levels, const Fail& fail, std::ostream& out) {
  if (!HasMap()) return;
  int faults = 0;
  auto report = [&](const std::string& file, const std::string& reason) {
    ++faults;
    fail(file, reason);
  };
  std::shared_ptr<const MapContent> content;
  {
    // The capture lasts only for this block, so it covers the load and nothing later. Whatever the
    // loader logs above Info level becomes a fault, reported without a file name.
    engine::LogCapture log;
    content = MapContent::Load();
    for (const engine::LogLine& line : log.lines()) {
      if (line.level != engine::LogLevel::Info) report("", line.text);
    }
  }
  const MapGraph& graph = content->graph;
  auto exists = [&](const std::string& name) { return std::find(levels.begin(), levels.end(), name) != levels.end(); };
  for (const std::string& fault : graph.Check(exists)) report("", fault);
  // Keeps CheckWorld from asking an empty list for its last waypoint.
  if (!graph.waypoints.empty()) CheckWorld(graph, levels, report);
  for (const MapWaypointRecord& w : graph.waypoints) {
    // An empty name means the waypoint has no quest, which is allowed. A name that leads to
    // nothing is a fault, reported under the waypoint's own file.
    if (!w.quest.empty() && content->FindQuest(w.quest) == nullptr) {
      report(w.file, engine::Format("waypoint \"{0}\": quest \"{1}\" could not be read", w.id, w.quest));
    }
    if (!w.dialog.empty() && content->FindDialog(w.dialog) == nullptr) {
      report(w.file, engine::Format("waypoint \"{0}\": dialog \"{1}\" could not be read", w.id, w.dialog));
    }
  }
  for (const DialogData* dialog : Dialogs(*content)) {
    for (const DialogPartData& part : dialog->parts) {
      // A line with no portrait, or with the hero's special value, names no picture to look up.
      if (part.portrait.empty() || part.portrait == DialogPartData::HERO_PORTRAIT) continue;
      if (!engine::Resources::Resolve(part.portrait, {".json", ".png"})) {
        report("", engine::Format("dialog \"{0}\", line \"{1}\": portrait \"{2}\" not found", dialog->storyName,
                                  part.textID, part.portrait));
      }
    }
  }
  for (const MapRegionRecord& region : graph.regions) {
    for (const MapDecorRecord& d : region.decor) {
      if (!engine::Resources::Resolve("Sprites/Map/Decor/" + d.sprite, {".json", ".png"})) {
        report("", engine::Format("{0}: decoration \"{1}\" has no sprite", ToString(region.biome), d.sprite));
      }
    }
  }
  // Loading messages count too, so one warning is enough to hold back all the "ok" lines.
  if (faults == 0) {
    int levelCount = 0;
    for (const MapWaypointRecord& w : graph.waypoints) levelCount += w.type == WaypointTypeID::Level ? 1 : 0;
    // Quests and dialogs here are those loaded, while the biome lines count waypoints naming them,
    // so the totals can differ. The dialogs inside quests are not included.
    out << "ok   " << std::left << std::setw(22) << "map"
        << engine::Format("{0} waypoints, {1} levels, {2} quests, {3} dialogs, {4} biomes", graph.waypoints.size(),
                          levelCount, content->quests.size(), content->dialogs.size(), graph.regions.size())
        << "\n";
    PrintBiomes(graph, out);
  }
}

// Appends to `needed` without removing repeats: a speaker with ten lines is added ten times.
void MapChecker::NeededTexts(std::vector<std::pair<std::string, std::string>>& needed) {
  if (!HasMap()) return;
  engine::LogCapture quiet;  // reading faults are reported by Check
  std::shared_ptr<const MapContent> content = MapContent::Load();
  for (const DialogData* dialog : Dialogs(*content)) {
    for (const DialogPartData& part : dialog->parts) {
      // A left-hand line with the key "intro" adds both "intro" and "intro_girl"; other lines add
      // only their own key.
      needed.emplace_back("dialog line", part.textID);
      // The heroine says her lines in her own words where a language needs it.
      if (part.IsLeft()) needed.emplace_back("heroine's line", part.textID + "_girl");
      if (!part.charaNameID.empty()) needed.emplace_back("speaker", part.charaNameID);
    }
  }
  for (const auto& [id, quest] : content->quests) {
    if (!quest.characterName.empty()) needed.emplace_back("quest giver", quest.characterName);
  }
}
