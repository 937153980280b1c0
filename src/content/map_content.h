#pragma once
// Everything the world map is made of, read once: the graph, and the quests and dialogs its
// waypoints name. Waypoints, the quest model and the level keep pointers into it, so it lives as
// long as the map scene (the whole run).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/dialog_data.h"
#include "content/map_graph.h"
#include "content/quest.h"

class MapContent {
 public:
  MapGraph graph;
  std::map<std::string, Quest, std::less<>> quests;
  std::map<std::string, DialogData, std::less<>> dialogs;

  // nullptr when the map names no such record (or it could not be read).
  const Quest* FindQuest(std::string_view id) const;
  const DialogData* FindDialog(std::string_view id) const;

  // The map and every record it names; a record that cannot be read logs an error naming it and
  // is left out (its waypoint then has no quest or dialog). Without a map, an empty one.
  static std::shared_ptr<const MapContent> Load();
  // Reads the quests and dialogs `graph` names.
  static std::shared_ptr<MapContent> FromGraph(MapGraph graph);
};
