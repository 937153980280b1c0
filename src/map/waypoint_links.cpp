/*
 * Keeps one neighbour handle for each of four directions and derives them from the declared links.
 * ResolveLinkPerDirection compares positions, turns each offset into a direction and stores the
 * result on both ends through SetLinkedWaypoint. GetWaypointByDirection reads it back through
 * GetLinkByDirection and the cached waypoint() lookup.
 */
#include "map/waypoint_links.h"

#include "engine/game_object.h"
#include "map/waypoint.h"

void WaypointLinks::Awake() { _waypoint = GetComponent<Waypoint>(); }

Waypoint* WaypointLinks::waypoint() const {
  // Covers a call that comes before Awake has run, or after the handle has gone empty; the cache
  // is mutable so that this const getter can refill it.
  if (!_waypoint) _waypoint = GetComponent<Waypoint>();
  return _waypoint.get();
}

void WaypointLinks::ClearLinks() { upLink = downLink = leftLink = rightLink = nullptr; }

void WaypointLinks::SetLinkedWaypoint(Zarn::Direction4 direction, WaypointLinks* linkedWaypoint) {
  switch (direction) {
    case Zarn::Direction4::Up:
      upLink = linkedWaypoint;
      break;
    case Zarn::Direction4::Down:
      downLink = linkedWaypoint;
      break;
    case Zarn::Direction4::Left:
      leftLink = linkedWaypoint;
      break;
    case Zarn::Direction4::Right:
      rightLink = linkedWaypoint;
      break;
    default:
      break;
  }
}

WaypointLinks* WaypointLinks::GetLinkByDirection(Zarn::Direction4 direction) const {
  switch (direction) {
    case Zarn::Direction4::Up:
      return upLink.get();
    case Zarn::Direction4::Down:
      return downLink.get();
    case Zarn::Direction4::Left:
      return leftLink.get();
    case Zarn::Direction4::Right:
      return rightLink.get();
    default:
      return nullptr;
  }
}

Waypoint* WaypointLinks::GetWaypointByDirection(Zarn::Direction4 direction) const {
  WaypointLinks* link = GetLinkByDirection(direction);
  return link != nullptr ? link->waypoint() : nullptr;
}

void WaypointLinks::ResolveLinkPerDirection() {
  const engine::Vec2 here = transform().position().xy();
  // Earlier links are not cleared first. When two declared neighbours both lie to the right, the
  // later entry replaces the earlier one in rightLink.
  for (const auto& entry : links) {
    WaypointLinks* other = entry.get();
    if (other == nullptr) continue;
    const Zarn::Direction4 d = Zarn::Geo::AnalogTo4Direction(other->transform().position().xy() - here);
    SetLinkedWaypoint(d, other);
    // Writing the far end too means a link declared on one side only can be followed both ways.
    other->SetLinkedWaypoint(Zarn::Geo::OppositeDirection(d), this);
  }
}
