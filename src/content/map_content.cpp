/*
 * Gathers the map graph and the quests and dialogs its waypoints name, then looks them up by id.
 * The records sit in std::map nodes, which don't move as others are added, so pointers to them
 * stay valid while the content lives.
 */
#include "content/map_content.h"

const Quest* MapContent::FindQuest(std::string_view id) const {
  auto it = quests.find(id);
  return it == quests.end() ? nullptr : &it->second;
}

const DialogData* MapContent::FindDialog(std::string_view id) const {
  auto it = dialogs.find(id);
  return it == dialogs.end() ? nullptr : &it->second;
}

std::shared_ptr<MapContent> MapContent::FromGraph(MapGraph graph) {
  auto content = std::make_shared<MapContent>();
  content->graph = std::move(graph);
  for (const MapWaypointRecord& w : content->graph.waypoints) {
    // Waypoints that share a quest load it once. A failed load isn't remembered, so the next
    // waypoint naming it tries again.
    if (!w.quest.empty() && content->quests.count(w.quest) == 0) {
      if (std::optional<Quest> quest = Quest::Load(w.quest)) content->quests.emplace(w.quest, std::move(*quest));
    }
    if (!w.dialog.empty() && content->dialogs.count(w.dialog) == 0) {
      if (std::optional<DialogData> dialog = DialogData::Load(w.dialog)) {
        content->dialogs.emplace(w.dialog, std::move(*dialog));
      }
    }
  }
  return content;
}

std::shared_ptr<const MapContent> MapContent::Load() {
  std::optional<MapGraph> graph = MapGraph::Load();
  return FromGraph(graph ? std::move(*graph) : MapGraph());
}
