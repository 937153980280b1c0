/*
 * Tests the map's graph of waypoints: how links between them become directions, and which faults
 * Check reports. Graphs are read from inline JSON through ReadPart, which warns about broken
 * entries as it reads; ResolveDirections then gives each waypoint one slot per direction, and
 * Check lists what is wrong with the result. Faults are returned as text that names the waypoint
 * and its file, so the tests compare fragments of it.
 */
#include "content/map_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

using Json = nlohmann::ordered_json;

// Wraps a list of waypoints in an otherwise valid part, so a test only spells out what it is
// about. The biome matters just for the teleporter rule.
MapGraph Graph(const char* waypoints, BiomeID biome = BiomeID::Village) {
  MapGraph graph;
  Json part = Json::parse(std::string(R"({"origin": [0, 0], "size": [40, 20], "waypoints": )") + waypoints + "}");
  graph.ReadPart(part, "Map/Test.json", biome);
  return graph;
}

// Looks for a part of a message, so a test can name the waypoint and the reason without the full
// wording. An empty fragment would match any fault.
bool HasFault(const std::vector<std::string>& faults, const std::string& fragment) {
  for (const auto& f : faults) {
    if (f.find(fragment) != std::string::npos) return true;
  }
  return false;
}

TEST(MapGraphTest, LinksTakeTheDirectionOfTheirEndAndAreMirrored) {
  // b is right of a, c above a (a steeper diagonal reads as up), d below-left (down on a tie).
  MapGraph graph = Graph(R"([
    {"id": "a", "at": [5, 5], "links": ["b", "c", "d"]},
    {"id": "b", "at": [9, 6]},
    {"id": "c", "at": [6, 9]},
    {"id": "d", "at": [3, 3]}])");
  // The longer axis decides: a to b is (4, 1), so right; a to c is (1, 4), so up. For d it is (-2,
  // -2), and the vertical axis wins the tie.
  auto links = graph.ResolveDirections();
  using D = Zarn::Direction4;
  // Waypoints are known by their position in the record, a = 0 to d = 3, and an unused slot holds
  // -1. Only a lists links, so the way back must come from the mirroring.
  auto at = [&](int w, D d) { return links[static_cast<size_t>(w)][static_cast<size_t>(MapGraph::Slot(d))]; };
  EXPECT_EQ(at(0, D::Right), 1);
  EXPECT_EQ(at(1, D::Left), 0);
  EXPECT_EQ(at(0, D::Up), 2);
  EXPECT_EQ(at(2, D::Down), 0);
  EXPECT_EQ(at(0, D::Down), 3);
  EXPECT_EQ(at(3, D::Up), 0);
  EXPECT_EQ(at(0, D::Left), -1);
  EXPECT_TRUE(graph.Check().empty());
}

TEST(MapGraphTest, ALaterLinkToTheSameSlotReplacesTheEarlierAndIsReported) {
  MapGraph graph = Graph(R"([
    {"id": "a", "at": [0, 0], "links": ["b", "c"]},
    {"id": "b", "at": [4, 0]},
    {"id": "c", "at": [8, 1], "links": []}])");
  // Both (4, 0) and (8, 1) point right from a, so c takes the slot from b. As b has no other link,
  // it is also cut off from the start, and one mistake gives two faults.
  auto links = graph.ResolveDirections();
  EXPECT_EQ(links[0][static_cast<size_t>(MapGraph::Slot(Zarn::Direction4::Right))], 2);
  auto faults = graph.Check();
  EXPECT_TRUE(HasFault(faults, "waypoint \"a\" (Map/Test.json): link \"b\" is lost")) << faults.front();
  EXPECT_TRUE(HasFault(faults, "waypoint \"b\" (Map/Test.json): cannot be reached from the start \"a\""));
}

TEST(MapGraphTest, CheckNamesTheWaypointOfEveryFault) {
  struct Case {
    const char* waypoints;
    // Empty where the waypoints must pass without any fault.
    const char* fault;
  };
  const Case cases[] = {
      {R"([{"id": "a", "at": [0, 0], "links": ["ghost"]}])", "waypoint \"a\" (Map/Test.json): link \"ghost\" names no"},
      {R"([{"id": "a", "type": "Level", "level": "5x5_coin", "at": [0, 0], "links": ["b"]},
           {"id": "b", "type": "Level", "level": "5x5_coin", "at": [3, 0]}])",
       "waypoint \"b\" (Map/Test.json): level \"5x5_coin\" is already on waypoint \"a\""},
      {R"([{"id": "a", "at": [0, 0], "links": ["b"]}, {"id": "b", "at": [3, 0]}, {"id": "lonely", "at": [9, 9]}])",
       "waypoint \"lonely\" (Map/Test.json): cannot be reached from the start \"a\""},
      {R"([{"id": "a", "at": [0, 0], "links": ["b"]}, {"id": "a", "at": [3, 0]}])", "the id is used by waypoint 0"},
      {R"([{"id": "a", "at": [0, 0], "links": ["b"]}, {"id": "b", "at": [0, 0]}])", "joins two waypoints on the same"},
      {R"([{"id": "a", "type": "Level", "at": [0, 0]}])", "a level waypoint needs a level"},
      {R"([{"id": "a", "type": "Shop", "quest": "q", "at": [0, 0]}])", "only level waypoints offer quests"},
      {R"([{"id": "a", "at": [0, 0], "links": ["t"]}, {"id": "t", "type": "Teleporter", "at": [2, 0]}])", ""},
  };
  for (const Case& c : cases) {
    auto faults = Graph(c.waypoints).Check();
    // The empty case needs its own branch: HasFault with an empty fragment would ask for a fault
    // instead of ruling one out.
    if (c.fault[0] == '\0') {
      EXPECT_TRUE(faults.empty()) << c.waypoints << "\n" << (faults.empty() ? "" : faults.front());
    } else {
      EXPECT_TRUE(HasFault(faults, c.fault)) << c.waypoints << "\n" << (faults.empty() ? "no fault" : faults.front());
    }
  }
}

TEST(MapGraphTest, TeleportersStandInBiomeOrderAndLevelsMustBeRegistered) {
  MapGraph graph = Graph(R"([
    {"id": "start", "at": [0, 0], "links": ["tp"]},
    {"id": "tp", "type": "Teleporter", "at": [2, 0], "links": ["lvl"]},
    {"id": "lvl", "type": "Level", "level": "5x5_nowhere", "at": [4, 0]}])",
                         BiomeID::Plain);
  // The function says whether a level name is registered. Without one, as in the tests above,
  // Check has nothing to compare the names with. The graph stands in Plain, so its first
  // teleporter, number 0, is in the wrong biome.
  auto faults = graph.Check([](const std::string& name) { return name != "5x5_nowhere"; });
  EXPECT_TRUE(HasFault(faults, "waypoint \"tp\" (Map/Test.json): teleporter 0 must stand in biome 0 (Village)"));
  EXPECT_TRUE(HasFault(faults, "level \"5x5_nowhere\" is not a registered level"));
}

TEST(MapGraphTest, BrokenEntriesAreLeftOutWithAWarningNamingThem) {
  engine::LogCapture log;
  MapGraph graph = Graph(R"([7, {"id": "a", "type": "Castle", "at": [1, 2]}])");
  // The 7 is left out, while the unknown type costs the waypoint only its type. The warnings count
  // positions in the record, so waypoints[1] there is the graph's waypoint 0.
  ASSERT_EQ(graph.waypoints.size(), 1u);
  EXPECT_EQ(graph.waypoints[0].type, WaypointTypeID::None);
  EXPECT_TRUE(log.Contains("Map/Test.json waypoints[0]: a waypoint must be an object"));
  EXPECT_TRUE(log.Contains("Map/Test.json waypoints[1]: type \"Castle\" is not None, Level, Shop or Teleporter"));
}

}  // namespace
