#include <gtest/gtest.h>

#include "content/map_graph.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "map/view_map.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"

namespace {

// The map scene derives its direction links from the records the way the level checker does:
// what the checker proves (every waypoint reachable, no link lost) holds for the map played.
TEST(MapScene, TheBuiltMapHasTheRecordsWaypointsAndTheCheckersLinks) {
  engine::LogCapture log;
  engine::Engine engine;
  RegisterGameScenes();
  ASSERT_NE(engine::SceneManager::LoadScene("Map"), nullptr);
  ViewMap* view = View::binder.Find<ViewMap>();
  ASSERT_NE(view, nullptr);
  std::optional<MapGraph> graph = MapGraph::Load();
  ASSERT_TRUE(graph.has_value());
  ASSERT_EQ(view->GetWaypointCount(), static_cast<int>(graph->waypoints.size()));
  const std::vector<MapGraph::DirectionLinks> expected = graph->ResolveDirections();
  using D = Zarn::Direction4;
  for (int i = 0; i < view->GetWaypointCount(); ++i) {
    const WaypointLinks* links = view->GetWaypointLinks(i);
    EXPECT_EQ(view->GetWaypoint(i)->id, graph->waypoints[static_cast<size_t>(i)].id);
    for (D d : {D::Up, D::Down, D::Left, D::Right}) {
      const WaypointLinks* link = links->GetLinkByDirection(d);
      EXPECT_EQ(link != nullptr ? link->UID : -1,
                expected[static_cast<size_t>(i)][static_cast<size_t>(MapGraph::Slot(d))])
          << graph->waypoints[static_cast<size_t>(i)].id << " direction " << static_cast<int>(d);
    }
  }
  EXPECT_NE(view->GetPlayer(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
}

}  // namespace
