/*
 * Walks a hero over small hand-built maps and checks the numbering of levels, the paths, the taps
 * and the events that the map view sends. Build makes the waypoints and links, lets the view
 * collect them and puts the hero on the first one. A test then gives a target by direction,
 * waypoint or tap, and moves time on itself by calling Step. What the view sends through the
 * global dispatcher is gathered in Heard.
 */
#include "map/view_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/scene.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "map/view_map_player.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"

namespace {

using Zarn::Direction4;

// The defaults make a walkable Village level, so a test spells out only what differs.
struct Node {
  const char* name;
  float x, y;
  WaypointTypeID type = WaypointTypeID::Level;
  BiomeID biome = BiomeID::Village;
  bool walkable = true;
};

struct Heard {
  std::vector<Zarn::ButtonID> buttons;
  std::vector<MapProgressEvent> progress;
  void OnButton(Zarn::MenuButtonEvent e) { buttons.push_back(e.id); }
  void OnProgress(MapProgressEvent e) { progress.push_back(e); }
};

// A hand-built map: waypoints under a root, links by name, the hero, the view last.
class ViewMapTest : public ::testing::Test {
 protected:
  // The order matters: links are found by name and need all the waypoints, and CollectWaypoints
  // needs the links. The first node in the list is where the hero starts.
  void Build(const std::vector<Node>& nodes, const std::vector<std::pair<const char*, const char*>>& links) {
    engine::GameObject& world = engine::CreateGameObject("World");
    engine::GameObject& root = world.CreateChild("Waypoints");
    for (const Node& n : nodes) {
      engine::GameObject& o = root.CreateChild(n.name);
      o.transform().SetLocalPosition({n.x, n.y, 0});
      auto& w = o.AddComponent<Waypoint>();
      w.typeID = n.type;
      w.biome = n.biome;
      w.levelName = n.type == WaypointTypeID::Level ? n.name : "";
      o.AddComponent<WaypointLinks>().Walkable = n.walkable;
    }
    // A link is written on its first end only. After collecting, both ends know it: v1 to bend
    // gives v1 a right link and bend a left one.
    for (const auto& [a, b] : links) Links(a)->links.emplace_back(Links(b));
    hero = &world.CreateChild("Hero").AddComponent<ViewMapPlayer>();
    map = &world.AddComponent<ViewMap>();
    map->waypointsRoot = &root;
    map->player = hero;
    map->playerSpeed = 10;
    map->CollectWaypoints();
    map->TeleportOnWaypoint(0);
  }
  engine::GameObject* Object(const std::string& name) const {
    return engine::SceneManager::GetActiveScene()->FindRoot("World")->Find("Waypoints/" + name);
  }
  Waypoint* W(const std::string& name) const { return Object(name)->GetComponent<Waypoint>(); }
  WaypointLinks* Links(const std::string& name) const { return Object(name)->GetComponent<WaypointLinks>(); }
  std::string Current() const { return map->currentWaypoint()->gameObject().name(); }
  std::string Active() const { return map->ActiveWaypoint() ? map->ActiveWaypoint()->gameObject().name() : "none"; }
  std::vector<std::string> Next() const {
    std::vector<std::string> names;
    for (const auto& w : map->nextWaypoints()) names.push_back(w->gameObject().name());
    return names;
  }
  // Frames of the view's walk until the hero stands (or `limit` frames).
  int WalkUntilStanding(int limit = 600) {
    // The limit, ten seconds at 60 frames each, keeps a hero who never arrives from hanging the
    // test.
    int frames = 0;
    while (map->IsWalking() && frames < limit) {
      map->Step(1.0f / 60);
      ++frames;
    }
    return frames;
  }

  // Runs before a test calls Build, so anything sent while the map is set up is heard too.
  void SetUp() override {
    Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(&heard, &Heard::OnButton);
    Zarn::EventDispatcher::global.AddListener<MapProgressEvent>(&heard, &Heard::OnProgress);
  }
  // The dispatcher outlives the fixture and holds pointers to heard, so both listeners have to go.
  void TearDown() override {
    Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(&heard, &Heard::OnButton);
    Zarn::EventDispatcher::global.RemoveListener<MapProgressEvent>(&heard, &Heard::OnProgress);
  }

  engine::Engine engine;
  Heard heard;
  ViewMap* map = nullptr;
  ViewMapPlayer* hero = nullptr;
};

// a — b — c in a row, with d above b.
const std::vector<Node> kTee = {{"a", 0, 0}, {"b", 2, 0}, {"c", 4, 0}, {"d", 2, 2}};
// Each link is 2 units long. At the speed of 10 set by Build, a frame covers 1/6 unit and a link
// takes about twelve frames.
const std::vector<std::pair<const char*, const char*>> kTeeLinks = {{"a", "b"}, {"b", "c"}, {"b", "d"}};

TEST_F(ViewMapTest, LevelsAreNumberedInListOrderAndWithinEachRunOfABiome) {
  Build({{"v1", 0, 0},
         {"bend", 1, 0, WaypointTypeID::None, BiomeID::Plain},
         {"v2", 2, 0},
         {"shop", 3, 0, WaypointTypeID::Shop, BiomeID::Plain},
         {"p1", 4, 0, WaypointTypeID::Level, BiomeID::Plain},
         {"p2", 5, 0, WaypointTypeID::Level, BiomeID::Plain}},
        {{"v1", "bend"}, {"bend", "v2"}, {"v2", "shop"}, {"shop", "p1"}, {"p1", "p2"}});
  // The UID is the place in the list. levelIndex counts levels only, and waypoints that are not
  // levels get -1. The bend is in the Plain but does not end the run of Village levels, so v2 is 1
  // in its biome, while p1 starts again at 0.
  struct Expect {
    const char* name;
    int uid, levelIndex, inBiome;
  };
  for (const Expect& e : {Expect{"v1", 0, 0, 0}, Expect{"bend", 1, -1, -1}, Expect{"v2", 2, 1, 1},
                          Expect{"shop", 3, -1, -1}, Expect{"p1", 4, 2, 0}, Expect{"p2", 5, 3, 1}}) {
    EXPECT_EQ(Links(e.name)->UID, e.uid) << e.name;
    EXPECT_EQ(W(e.name)->levelIndex, e.levelIndex) << e.name;
    EXPECT_EQ(W(e.name)->levelIndexInBiome, e.inBiome) << e.name;
  }
  EXPECT_EQ(Links("v1")->rightLink.get(), Links("bend"));
  EXPECT_EQ(Links("bend")->leftLink.get(), Links("v1"));
}

TEST_F(ViewMapTest, ADirectionWalksOneLinkAndTheWaypointBecomesUsableOnTheSecondStillFrame) {
  Build(kTee, kTeeLinks);
  // Two steps without any time passing are enough, because still frames are counted and not
  // seconds.
  map->Step(0);
  map->Step(0);
  ASSERT_EQ(Active(), "a");
  map->Move(Direction4::Right);
  EXPECT_TRUE(map->IsWalking());
  map->Step(1.0f / 60);
  EXPECT_EQ(Active(), "none") << "leaving puts the active waypoint away";
  // Directions are ignored while walking.
  map->Move(Direction4::Left);
  EXPECT_EQ(map->destinationWaypoint(), W("b"));
  WalkUntilStanding();
  EXPECT_EQ(Current(), "b");
  EXPECT_EQ(hero->transform().position(), W("b")->transform().position());
  EXPECT_EQ(Active(), "none") << "the frame he arrives in is his first still frame: not enough";
  map->Step(1.0f / 60);
  EXPECT_EQ(Active(), "b");
}

TEST_F(ViewMapTest, NoLinkOrANotWalkableLinkLeavesTheHeroStanding) {
  std::vector<Node> nodes = kTee;
  // This is d, the waypoint above b.
  nodes[3].walkable = false;
  Build(nodes, kTeeLinks);
  map->Move(Direction4::Up);  // a has no link up
  EXPECT_FALSE(map->IsWalking());
  map->Move(Direction4::Right);
  WalkUntilStanding();
  map->Move(Direction4::Up);  // d is not walkable
  EXPECT_FALSE(map->IsWalking());
  EXPECT_EQ(Current(), "b");
}

TEST_F(ViewMapTest, APathWalksThroughWaypointsThatAreNotWalkable) {
  std::vector<Node> nodes = kTee;
  nodes[1].walkable = false;  // b
  Build(nodes, kTeeLinks);
  map->SetDestination(W("c"), true);
  // b is passed on the way although it could not be a destination itself.
  EXPECT_EQ(Next(), (std::vector<std::string>{"b", "c"}));
  WalkUntilStanding();
  EXPECT_EQ(Current(), "c");
  map->SetDestination(W("b"), true);
  EXPECT_FALSE(map->IsWalking()) << "only the destination must be walkable";
}

TEST_F(ViewMapTest, ANewTargetWhileWalkingGoesOnOrFirstReturnsToTheLastWaypoint) {
  Build(kTee, kTeeLinks);
  map->SetDestination(W("c"), true);
  // He is now 1/6 unit from a, on the link to b.
  map->Step(1.0f / 60);
  // c's path goes through b, which lies ahead: on towards it.
  map->SetDestination(W("d"), true);
  EXPECT_EQ(Next(), (std::vector<std::string>{"b", "d"}));
  WalkUntilStanding();
  EXPECT_EQ(Current(), "d");

  // Walking back down to b, then asked for a: the path d-b-a starts towards b, which lies ahead.
  map->SetDestination(W("b"), true);
  map->Step(1.0f / 60);
  map->SetDestination(W("a"), true);
  EXPECT_EQ(Next(), (std::vector<std::string>{"b", "a"}));
  WalkUntilStanding();
  EXPECT_EQ(Current(), "a");

  // From a towards c, then asked for a again while on the first link: he turns round.
  map->SetDestination(W("c"), true);
  map->Step(1.0f / 60);
  map->SetDestination(W("a"), true);
  EXPECT_EQ(map->destinationWaypoint(), W("a"));
  EXPECT_EQ(Next(), (std::vector<std::string>{"a"}));
  // One step took him 1/6 unit away, so a step or two brings him back. Going on to b first would
  // take more than twenty.
  const int frames = WalkUntilStanding();
  EXPECT_LE(frames, 2) << "straight back, not on to b first";
  EXPECT_EQ(Current(), "a");
}

TEST_F(ViewMapTest, TappingAWaypointWalksThereAndTappingWhereTheHeroStandsUsesIt) {
  Build(kTee, kTeeLinks);
  map->waypointTouchDistance = 1;
  // Both b (distance 0.5) and c... only b is in reach here; d is too far.
  EXPECT_TRUE(map->Touch({2.4f, 0.3f}));
  EXPECT_EQ(map->destinationWaypoint(), W("b"));
  WalkUntilStanding();
  // A collider on the waypoint (a thumbnail board): tapping it while standing there is "play".
  auto& box = Object("b")->CreateChild("Board").AddComponent<engine::BoxCollider2D>();
  box.SetSize({0.5f, 0.5f});
  EXPECT_TRUE(map->Touch({2, 0}));
  // The tap works right on arrival, before the second still frame that makes a waypoint active.
  EXPECT_EQ(heard.buttons, (std::vector<Zarn::ButtonID>{Zarn::ButtonID::PLAY}));
  EXPECT_FALSE(map->IsWalking());
}

TEST_F(ViewMapTest, OfTwoWaypointsInReachTheLaterInTheListIsChosen) {
  Build({{"a", 0, 0}, {"b", 1, 0}, {"c", 1.6f, 0}}, {{"a", "b"}, {"b", "c"}});
  map->waypointTouchDistance = 1;
  // b and c are both about 0.3 from the tap, so distance does not decide between them. a is 1.3
  // away and out of reach.
  EXPECT_TRUE(map->Touch({1.3f, 0}));
  EXPECT_EQ(map->destinationWaypoint(), W("c"));
}

TEST_F(ViewMapTest, ATapFarFromEveryWaypointFollowsTheLinkThatWay) {
  Build(kTee, kTeeLinks);
  map->waypointTouchDistance = 0.3f;
  EXPECT_FALSE(map->Touch({-3, 0})) << "no link to the left of a";
  // The tap is about 0.94 from b and 1.3 from a, both beyond the reach of 0.3. Seen from a it lies
  // mostly to the right, so the right link is taken.
  EXPECT_TRUE(map->Touch({1.2f, -0.5f}));
  EXPECT_EQ(map->destinationWaypoint(), W("b"));
  map->Step(1.0f / 60);
  EXPECT_FALSE(map->Touch({1.2f, 3})) << "ignored while walking";
}

TEST_F(ViewMapTest, TheNearestWaypointSwitchesHalfWayAndIsAnnouncedOnChange) {
  Build(kTee, kTeeLinks);
  // Drops what was heard during Build, so that only the walk's own events are counted.
  heard.progress.clear();
  map->playerSpeed = 0.5f;  // 2 units: four seconds
  map->SetDestination(W("b"), false);
  for (int i = 0; i < 60; ++i) map->Step(1.0f / 60);  // a quarter of the way
  EXPECT_EQ(map->NearestWaypoint(), W("a"));
  // The factor falls to 0 half way along the link and rises again after it. A quarter of the way
  // is half of the way to the middle, which gives 0.5.
  EXPECT_NEAR(map->fadeFactor(), 0.5f, 0.02f);
  EXPECT_TRUE(heard.progress.empty());
  for (int i = 0; i < 90; ++i) map->Step(1.0f / 60);  // five eighths
  EXPECT_EQ(map->NearestWaypoint(), W("b"));
  // 150 frames make 2.5 seconds and 1.25 of the 2 units. That is 1/8 of the link past the middle,
  // and 1/8 of 1/2 gives 0.25.
  EXPECT_NEAR(map->fadeFactor(), 0.25f, 0.02f);
  ASSERT_EQ(heard.progress.size(), 1u);
  // The number counts from 1: b has levelIndex 1 and is announced as 2.
  EXPECT_EQ(heard.progress[0].number, 2);
  EXPECT_TRUE(heard.progress[0].isLevel);
}

}  // namespace
