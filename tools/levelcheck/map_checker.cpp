#include "map_checker.h"

#include <algorithm>
#include <iomanip>
#include <memory>

#include "content/map_content.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

bool HasMap() { return engine::Resources::Resolve(MapGraph::RESOURCE_PATH, {".json"}).has_value(); }

std::vector<const DialogData*> Dialogs(const MapContent& content) {
  std::vector<const DialogData*> out;
  for (const auto& [id, dialog] : content.dialogs) out.push_back(&dialog);
  for (const auto& [id, quest] : content.quests) {
    for (const DialogData* d : {&quest.intro, &quest.outro, &quest.fail, &quest.done}) out.push_back(d);
  }
  return out;
}

}  // namespace

void MapChecker::Check(const std::vector<std::string>& levels, const Fail& fail, std::ostream& out) {
  if (!HasMap()) return;
  int faults = 0;
  auto report = [&](const std::string& file, const std::string& reason) {
    ++faults;
    fail(file, reason);
  };
  std::shared_ptr<const MapContent> content;
  {
    engine::LogCapture log;
    content = MapContent::Load();
    for (const engine::LogLine& line : log.lines()) {
      if (line.level != engine::LogLevel::Info) report("", line.text);
    }
  }
  const MapGraph& graph = content->graph;
  auto exists = [&](const std::string& name) { return std::find(levels.begin(), levels.end(), name) != levels.end(); };
  for (const std::string& fault : graph.Check(exists)) report("", fault);
  for (const MapWaypointRecord& w : graph.waypoints) {
    if (!w.quest.empty() && content->FindQuest(w.quest) == nullptr) {
      report(w.file, engine::Format("waypoint \"{0}\": quest \"{1}\" could not be read", w.id, w.quest));
    }
    if (!w.dialog.empty() && content->FindDialog(w.dialog) == nullptr) {
      report(w.file, engine::Format("waypoint \"{0}\": dialog \"{1}\" could not be read", w.id, w.dialog));
    }
  }
  for (const DialogData* dialog : Dialogs(*content)) {
    for (const DialogPartData& part : dialog->parts) {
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
  if (faults == 0) {
    int levelCount = 0;
    for (const MapWaypointRecord& w : graph.waypoints) levelCount += w.type == WaypointTypeID::Level ? 1 : 0;
    out << "ok   " << std::left << std::setw(22) << "map"
        << engine::Format("{0} waypoints, {1} levels, {2} quests, {3} dialogs, {4} biomes", graph.waypoints.size(),
                          levelCount, content->quests.size(), content->dialogs.size(), graph.regions.size())
        << "\n";
  }
}

void MapChecker::NeededTexts(std::vector<std::pair<std::string, std::string>>& needed) {
  if (!HasMap()) return;
  engine::LogCapture quiet;  // reading faults are reported by Check
  std::shared_ptr<const MapContent> content = MapContent::Load();
  for (const DialogData* dialog : Dialogs(*content)) {
    for (const DialogPartData& part : dialog->parts) {
      needed.emplace_back("dialog line", part.textID);
      if (!part.charaNameID.empty()) needed.emplace_back("speaker", part.charaNameID);
    }
  }
  for (const auto& [id, quest] : content->quests) {
    if (!quest.characterName.empty()) needed.emplace_back("quest giver", quest.characterName);
  }
}
