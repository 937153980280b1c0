#pragma once
// The graph half of a waypoint: the neighbours its author declared, the one neighbour in each
// direction derived from them, its index in the map's list and whether the hero may walk to it.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "foundation/geo.h"

class Waypoint;

class WaypointLinks : public engine::Component {
 public:
  std::vector<engine::Handle<WaypointLinks>> links;  // declared; entries may be empty
  int UID = -1;                                      // index in the map's waypoint list
  engine::Handle<WaypointLinks> upLink, downLink, leftLink, rightLink;
  bool Walkable = false;

  void ClearLinks();
  // Up, Down, Left or Right; any other direction does nothing.
  void SetLinkedWaypoint(Zarn::Direction4 direction, WaypointLinks* linkedWaypoint);
  WaypointLinks* GetLinkByDirection(Zarn::Direction4 direction) const;
  // The waypoint of the link in that direction, or nullptr (also for None).
  Waypoint* GetWaypointByDirection(Zarn::Direction4 direction) const;
  // For each declared link B in order: this waypoint's link towards B (the direction of B seen
  // from here) becomes B, and B's opposite link becomes this waypoint.
  void ResolveLinkPerDirection();

  Waypoint* waypoint() const;

 protected:
  void Awake() override;

 private:
  mutable engine::Handle<Waypoint> _waypoint;
};
