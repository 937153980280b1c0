/*
 * Drives the hero over a graph of waypoints. CollectWaypoints must run first: it gives each
 * waypoint with links a UID equal to its index, and the pathfinder's positions carry that UID in
 * x. Touch, Move and TeleportOnWaypoint lead to three shared fields: the last waypoint reached,
 * the destination and the queue of steps still to walk. Step consumes the queue frame by frame,
 * and the hero counts as walking while the last reached waypoint differs from the destination.
 * From the same state Step derives the nearest waypoint, the banner's fade and, once the hero
 * stands, the active waypoint.
 */
#include "map/view_map.h"

#include <algorithm>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/time.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "map/map_banner_view.h"
#include "map/view_map_player.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"

using Pathfind::Position;
using Zarn::Direction4;

void ViewMap::Awake() {
  View::Awake();
  CollectWaypoints();
}

void ViewMap::CollectWaypoints() {
  _waypoints.clear();
  _waypointsTeleporters.clear();
  engine::GameObject* root = waypointsRoot.get();
  if (root == nullptr) return;
  for (int i = 0; i < root->childCount(); ++i) {
    if (auto* w = root->child(i)->GetComponent<Waypoint>()) {
      _waypoints.emplace_back(w);
      if (w->typeID == WaypointTypeID::Teleporter) _waypointsTeleporters.emplace_back(w);
    }
  }
  // Level ranks follow child order; other waypoint kinds are skipped without ending a biome run.
  // Levels in biomes A, A, B, A get levelIndex 0 to 3 and levelIndexInBiome 0, 1, 0, 0, since a
  // biome that comes back starts again at 0.
  int levelCounter = 0;
  int inBiome = 0;
  bool hasPrevious = false;
  BiomeID previousBiome = BiomeID::Village;
  for (size_t i = 0; i < _waypoints.size(); ++i) {
    Waypoint* w = _waypoints[i].get();
    if (WaypointLinks* links = LinksOf(w)) links->UID = static_cast<int>(i);
    if (w->typeID != WaypointTypeID::Level) continue;
    w->levelIndex = levelCounter++;
    inBiome = hasPrevious && previousBiome == w->biome ? inBiome + 1 : 0;
    w->levelIndexInBiome = inBiome;
    previousBiome = w->biome;
    hasPrevious = true;
  }
  // The direction links are derived from the declared ones here rather than stored with the map.
  for (auto& w : _waypoints) {
    // All nodes are cleared before the first is resolved, so clearing cannot wipe a direction that
    // resolving has already set.
    if (WaypointLinks* links = LinksOf(w.get())) links->ClearLinks();
  }
  for (auto& w : _waypoints) {
    if (WaypointLinks* links = LinksOf(w.get())) links->ResolveLinkPerDirection();
  }
}

WaypointLinks* ViewMap::LinksOf(const Waypoint* w) const {
  return w != nullptr ? w->GetComponent<WaypointLinks>() : nullptr;
}

Waypoint* ViewMap::GetWaypoint(int index) const {
  if (index < 0 || index >= GetWaypointCount()) return nullptr;
  return _waypoints[static_cast<size_t>(index)].get();
}

WaypointLinks* ViewMap::GetWaypointLinks(int index) const { return LinksOf(GetWaypoint(index)); }

Waypoint* ViewMap::GetTeleporter(int teleporterIndex) const {
  if (teleporterIndex < 0 || teleporterIndex >= static_cast<int>(_waypointsTeleporters.size())) return nullptr;
  return _waypointsTeleporters[static_cast<size_t>(teleporterIndex)].get();
}

int ViewMap::TeleporterIndexOf(const Waypoint* w) const {
  for (size_t i = 0; i < _waypointsTeleporters.size(); ++i) {
    // A stored handle can yield null, so the null test keeps a null argument from matching it.
    if (_waypointsTeleporters[i].get() == w && w != nullptr) return static_cast<int>(i);
  }
  return -1;
}

int ViewMap::CurrentWaypointIndex() const {
  const WaypointLinks* links = LinksOf(_currentWaypoint.get());
  return links != nullptr ? links->UID : -1;
}

int ViewMap::ActiveWaypointIndex() const {
  const WaypointLinks* links = LinksOf(_activeWaypoint.get());
  return links != nullptr ? links->UID : -1;
}

int ViewMap::GetCost(Position) { return 1; }

void ViewMap::GetNeighbors(Position position, std::vector<Position>& neighbors) {
  const WaypointLinks* links = GetWaypointLinks(position.x);
  if (links == nullptr) return;
  for (const WaypointLinks* link :
       {links->leftLink.get(), links->rightLink.get(), links->upLink.get(), links->downLink.get()}) {
    if (link != nullptr) neighbors.emplace_back(link->UID, 0);
  }
}

void ViewMap::SetActiveWaypoint(Waypoint* w) {
  if (_activeWaypoint.get() == w) return;
  // Stored before the signal, so a listener that asks for ActiveWaypoint sees the new one.
  _activeWaypoint = w;
  onActiveWaypointChanged.Invoke(w);
}

void ViewMap::SendProgress(const Waypoint& w) const {
  // Ranks count from 0 and the event from 1; a waypoint that was never ranked holds -1 and sends
  // 0.
  Zarn::EventDispatcher::global.Send(
      MapProgressEvent(w.Name(), w.GetGridSize(), w.typeID == WaypointTypeID::Level, w.levelIndexInBiome + 1));
}

void ViewMap::SetNearestWaypoint(Waypoint* w) {
  // Step calls this every frame, so the event goes out only on a change; RefreshNearestWaypoint is
  // the way to repeat it.
  if (_nearestWaypoint.get() == w) return;
  _nearestWaypoint = w;
  if (w != nullptr) SendProgress(*w);
}

void ViewMap::RefreshNearestWaypoint() {
  if (const Waypoint* w = _nearestWaypoint.get()) SendProgress(*w);
}

int ViewMap::GetLevelNumberInBiome(const Waypoint& waypoint) const { return waypoint.levelIndexInBiome + 1; }

void ViewMap::SetCompletionPercent(int percent) {
  // Even the longest 32-bit value, -2147483648 with the percent sign and the terminator, takes 13
  // of the 16 bytes.
  std::snprintf(_completionBuffer, sizeof(_completionBuffer), "%d%%", percent);
  if (engine::UIText* text = completionText.get()) text->SetText(_completionBuffer);
}

void ViewMap::TeleportOnWaypoint(int index) {
  Waypoint* w = GetWaypoint(index);
  if (w == nullptr) return;
  // Equal current and destination mean standing, so a walk in progress ends here; the active
  // waypoint is left for Step to change.
  _currentWaypoint = w;
  _destinationWaypoint = w;
  _nextWaypoints.clear();
  SetNearestWaypoint(w);
  if (ViewMapPlayer* hero = player.get()) hero->Teleport(w->transform().position());
}

void ViewMap::SetDestination(Waypoint* w, bool usePathfinding) {
  if (w == nullptr || w == _destinationWaypoint.get()) return;
  const WaypointLinks* target = LinksOf(w);
  if (target == nullptr || !target->Walkable) return;
  Waypoint* current = _currentWaypoint.get();
  if (current == nullptr) return;
  // Without pathfinding the target becomes the only step, and nothing here checks that a link
  // leads to it; Move and Touch pass a linked neighbour.
  if (!usePathfinding) {
    _destinationWaypoint = w;
    if (w != current) _nextWaypoints.assign(1, engine::Handle<Waypoint>(w));
    return;
  }
  const bool walking = IsWalking();
  const int cost = pathfinder.FindPath(*this, {LinksOf(current)->UID, 0}, {target->UID, 0}, _pathfinderResults);
  if (cost >= 1) {
    // The path starts at the last waypoint reached, which the hero may already have left. If its
    // first step is not in the old queue, he must go back through that start. Walking from 3 to 4
    // with a new path 3, 2, 7: 2 is not queued, so the queue becomes 3, 2, 7. With 3, 4, 5 it
    // becomes 4, 5.
    bool turnBack = false;
    if (walking && _pathfinderResults.size() > 1) {
      const Waypoint* firstStep = GetWaypoint(_pathfinderResults[1].x);
      turnBack = std::none_of(_nextWaypoints.begin(), _nextWaypoints.end(),
                              [&](const engine::Handle<Waypoint>& n) { return n.get() == firstStep; });
    }
    _nextWaypoints.clear();
    for (size_t i = 0; i < _pathfinderResults.size(); ++i) {
      if (i == 0 && !turnBack) continue;
      _nextWaypoints.emplace_back(GetWaypoint(_pathfinderResults[i].x));
    }
    _destinationWaypoint = w;
    return;
  }
  if (!walking) return;
  // No way there (or back to where he came from): he turns round.
  Waypoint* previousDestination = _destinationWaypoint.get();
  // Swapping the two ends keeps IsWalking true while the hero returns; when Step reaches the
  // queued waypoint, current equals destination again and he stands.
  _destinationWaypoint = current;
  _currentWaypoint = previousDestination;
  _nextWaypoints.assign(1, engine::Handle<Waypoint>(current));
}

void ViewMap::Move(Direction4 direction) {
  if (direction == Direction4::None || IsWalking()) return;
  const WaypointLinks* links = LinksOf(_currentWaypoint.get());
  if (links == nullptr) return;
  if (WaypointLinks* link = links->GetLinkByDirection(direction)) SetDestination(link->waypoint(), false);
}

bool ViewMap::Touch(engine::Vec2 worldPos) {
  if (engine::Collider2D* hit = engine::Physics2D::OverlapPoint(worldPos)) {
    if (Waypoint* w = hit->gameObject().GetComponentInParent<Waypoint>()) {
      // SetDestination would ignore this waypoint, being the destination already, so a touch on it
      // is sent as the PLAY button instead.
      if (!IsWalking() && w == _currentWaypoint.get()) {
        Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::PLAY));
      } else {
        SetDestination(w, true);
      }
      return true;
    }
  }
  Waypoint* nearest = nullptr;
  for (const auto& handle : _waypoints) {
    Waypoint* w = handle.get();
    if (w != nullptr && (w->transform().position().xy() - worldPos).Length() <= waypointTouchDistance) nearest = w;
  }
  if (nearest != nullptr) {
    SetDestination(nearest, true);
    return true;
  }
  const ViewMapPlayer* hero = player.get();
  if (hero != nullptr && !IsWalking()) {
    const engine::Vec2 fromHero = worldPos - hero->transform().position().xy();
    if (fromHero.Length() > 1) {
      const WaypointLinks* links = LinksOf(_currentWaypoint.get());
      if (WaypointLinks* link =
              links != nullptr ? links->GetLinkByDirection(Zarn::Geo::AnalogTo4Direction(fromHero)) : nullptr) {
        SetDestination(link->waypoint(), false);
        return true;
      }
    }
  }
  return false;
}

void ViewMap::Update() { Step(engine::Time::deltaTime()); }

void ViewMap::Step(float dt) {
  Waypoint* current = _currentWaypoint.get();
  Waypoint* destination = _destinationWaypoint.get();
  if (current == nullptr || destination == nullptr) return;
  ViewMapPlayer* hero = player.get();

  if (IsWalking()) {
    if (_nextWaypoints.empty() || _nextWaypoints.front().get() == nullptr) {
      // Nothing left to walk to: stop where the hero last arrived.
      _destinationWaypoint = current;
    } else if (hero != nullptr) {
      Waypoint* target = _nextWaypoints.front().get();
      engine::Vec3 newPos;
      const bool reached =
          Zarn::Geo::MoveTo(hero->transform().position(), target->transform().position(), playerSpeed * dt, newPos);
      hero->transform().SetPosition(newPos);
      if (reached) {
        _currentWaypoint = target;
        _nextWaypoints.erase(_nextWaypoints.begin());
      }
    }
  }

  // Read again because the walk above may have reached a waypoint or been stopped.
  current = _currentWaypoint.get();
  destination = _destinationWaypoint.get();
  if (IsWalking() && hero != nullptr) {
    // c is the hero's distance from the last reached waypoint as a share of the straight line to
    // the destination. With a span of 4, being 1 unit away gives c 0.25, fade 0.5 and the current
    // waypoint as nearest; 3 units give 0.75, fade 0.5 and the destination. The nearest waypoint
    // thus switches where the fade is 0. A zero span counts as arrived, which avoids dividing by
    // zero.
    const float span = (current->transform().position() - destination->transform().position()).Length();
    const float c = span > 0 ? (current->transform().position() - hero->transform().position()).Length() / span : 1;
    SetNearestWaypoint(c > 0.5f ? destination : current);
    _fadeFactor = c > 0.5f ? (c - 0.5f) * 2 : 1 - 2 * c;
  } else {
    SetNearestWaypoint(current);
    _fadeFactor = 1;
  }

  if (!IsWalking()) {
    ++_framecountStationary;
    // The second standing frame in a row makes the waypoint active; a single one between two walks
    // does not.
    if (_framecountStationary >= 2 && _activeWaypoint.get() != current) {
      SetActiveWaypoint(current);
      if (current->IsUnlocked() && !current->levelName.empty()) current->RestartFrameAnim();
    }
  } else {
    _framecountStationary = 0;
    if (Waypoint* active = _activeWaypoint.get()) {
      active->PlayerExit();
      SetActiveWaypoint(nullptr);
    }
  }

  if (MapBannerView* banner = mapBannerView.get()) {
    banner->UpdateVisibility(_nearestWaypoint.get() == GetWaypoint(0) ? 0 : _fadeFactor);
  }
}

void ViewMap::LateUpdate() {
  if (Waypoint* active = _activeWaypoint.get()) active->UpdateFrameAnim(engine::Time::deltaTime());
}
