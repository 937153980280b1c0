#pragma once
// The world map view: the waypoints under one root, numbered once when the view is created, the
// hero walking between them one link at a time or along a path found with A*, and the choice of
// the waypoint the hero stands on (the active one, which the map state uses) and of the one he
// is nearest to (named by the banner).
#include <memory>
#include <vector>

#include "content/map_content.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/text.h"
#include "foundation/geo.h"
#include "map/pathfind_delegate.h"
#include "map/pathfinder.h"
#include "presentation/view.h"

class MapBannerView;
class ViewMapPlayer;
class Waypoint;
class WaypointLinks;

class ActiveWaypointChangedEvent : public engine::Signal<Waypoint*> {};

class ViewMap : public View, public Pathfind::IPathfindDelegate {
 public:
  engine::Handle<engine::GameObject> waypointsRoot;
  engine::Handle<ViewMapPlayer> player;
  float waypointTouchDistance = 1;  // world units
  float playerSpeed = 3;            // world units per second
  ActiveWaypointChangedEvent onActiveWaypointChanged;
  engine::Handle<MapBannerView> mapBannerView;
  engine::Handle<engine::UIText> completionText;
  // The records the waypoints point into; kept alive with the view.
  std::shared_ptr<const MapContent> content;
  // The ground the camera may show, in world units; empty: no limit.
  engine::Rect worldBounds;

  // Pathfinding over the waypoints: every step costs 1; neighbours are the existing links, left,
  // right, up, down. Walkability is not consulted.
  int GetCost(Pathfind::Position position) override;
  void GetNeighbors(Pathfind::Position position, std::vector<Pathfind::Position>& neighbors) override;

  // Starts a walk to `w` (see the map notes for the rules); nothing when `w` is not walkable.
  void SetDestination(Waypoint* w, bool usePathfinding);
  // One link in `direction`, only while standing.
  void Move(Zarn::Direction4 direction);
  // A tap or click at a world position; true when it did something.
  bool Touch(engine::Vec2 worldPos);
  // The hero stands on waypoint `index` at once.
  void TeleportOnWaypoint(int index);

  Waypoint* GetWaypoint(int index) const;
  WaypointLinks* GetWaypointLinks(int index) const;
  int GetWaypointCount() const { return static_cast<int>(_waypoints.size()); }
  ViewMapPlayer* GetPlayer() const { return player.get(); }
  const std::vector<engine::Handle<Waypoint>>& teleporters() const { return _waypointsTeleporters; }
  Waypoint* GetTeleporter(int teleporterIndex) const;
  // The teleporter index of a waypoint, or -1.
  int TeleporterIndexOf(const Waypoint* w) const;

  // -1 when the hero stands nowhere yet.
  int CurrentWaypointIndex() const;
  int ActiveWaypointIndex() const;
  Waypoint* ActiveWaypoint() const { return _activeWaypoint.get(); }
  void SetActiveWaypoint(Waypoint* w);
  Waypoint* NearestWaypoint() const { return _nearestWaypoint.get(); }
  void SetNearestWaypoint(Waypoint* w);
  Waypoint* currentWaypoint() const { return _currentWaypoint.get(); }
  Waypoint* destinationWaypoint() const { return _destinationWaypoint.get(); }
  const std::vector<engine::Handle<Waypoint>>& nextWaypoints() const { return _nextWaypoints; }
  bool IsWalking() const { return _currentWaypoint.get() != _destinationWaypoint.get(); }
  float fadeFactor() const { return _fadeFactor; }

  int GetLevelNumberInBiome(const Waypoint& waypoint) const;
  // Sends the nearest waypoint's MapProgressEvent again.
  void RefreshNearestWaypoint();
  void SetCompletionPercent(int percent);

  // Collects and numbers the waypoints and derives their direction links; runs when the view
  // wakes, and again when asked (tests building a map by hand).
  void CollectWaypoints();
  // The walk of one frame.
  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  WaypointLinks* LinksOf(const Waypoint* w) const;
  void SendProgress(const Waypoint& w) const;

  std::vector<engine::Handle<Waypoint>> _waypoints;
  std::vector<engine::Handle<Waypoint>> _waypointsTeleporters;
  engine::Handle<Waypoint> _activeWaypoint;
  engine::Handle<Waypoint> _nearestWaypoint;
  int _framecountStationary = 0;
  engine::Handle<Waypoint> _currentWaypoint;
  std::vector<engine::Handle<Waypoint>> _nextWaypoints;
  engine::Handle<Waypoint> _destinationWaypoint;
  Pathfind::Pathfinder pathfinder;
  std::vector<Pathfind::Position> _pathfinderResults;
  float _fadeFactor = 1;
  char _completionBuffer[16] = {};
};
