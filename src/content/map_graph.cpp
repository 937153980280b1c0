/*
 * Builds the world map from an index record and one record per biome, and checks that the result
 * can be played. Load reads the index and lets ReadPart append each part's region and waypoints to
 * the shared lists. Links stay as ids until ResolveDirections turns them into waypoint indices,
 * one slot per direction. Check works on those resolved links and reports faults as text without
 * changing the graph. The order of the waypoints matters: the first one is the start, and
 * teleporters are numbered in list order.
 */
#include "content/map_graph.h"

#include <algorithm>
#include <functional>
#include <map>

#include "content/level_content.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

using engine::Format;
using engine::Log;
using Zarn::Direction4;

namespace {

// On failure `out` is left untouched, so the caller's default stands. The field must be known to
// exist before it is indexed, because operator[] on a const JSON object doesn't allow a missing
// key.
bool ReadVec2(const nlohmann::ordered_json& json, const char* field, engine::Vec2& out) {
  if (!json.contains(field)) return false;
  const auto& v = json[field];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// Stricter than ReadVec2: a number written as 3.0 is refused, since JSON parses it as a float.
bool ReadVec2Int(const nlohmann::ordered_json& json, const char* field, engine::Vec2Int& out) {
  if (!json.contains(field)) return false;
  const auto& v = json[field];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) return false;
  out = {v[0].get<int>(), v[1].get<int>()};
  return true;
}

std::string Where(const MapWaypointRecord& w) { return Format("waypoint \"{0}\" ({1})", w.id, w.file); }

Direction4 Opposite(Direction4 d) { return Zarn::Geo::OppositeDirection(d); }

}  // namespace

// Fixes the layout of DirectionLinks. The -1 for any other direction must not be used as an index,
// so callers skip Direction4::None first.
int MapGraph::Slot(Direction4 direction) {
  switch (direction) {
    case Direction4::Up:
      return 0;
    case Direction4::Down:
      return 1;
    case Direction4::Left:
      return 2;
    case Direction4::Right:
      return 3;
    default:
      return -1;
  }
}

// The half tile moves the point from a tile's corner to its centre: x = 2 becomes 2.5 *
// TILE_WORLD.
engine::Vec2 MapGraph::TileToWorld(engine::Vec2 tiles) {
  return {(tiles.x + 0.5f) * TILE_WORLD, (tiles.y + 0.5f) * TILE_WORLD};
}

// With a duplicate id the first waypoint wins, so links can't lead to the later one by that id.
int MapGraph::IndexOf(std::string_view id) const {
  for (size_t i = 0; i < waypoints.size(); ++i) {
    if (waypoints[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// `max` lies just past the last tile: origin (3, 0) with size (10, 8) gives (13, 8). Without
// regions both corners are (0, 0).
void MapGraph::Bounds(engine::Vec2Int& min, engine::Vec2Int& max) const {
  min = max = {0, 0};
  for (size_t i = 0; i < regions.size(); ++i) {
    const MapRegionRecord& r = regions[i];
    const engine::Vec2Int end = r.origin + r.size;
    // The first region replaces the zero corners; merging with them would stretch the bounds to
    // (0, 0) on a map that lies elsewhere.
    if (i == 0) {
      min = r.origin;
      max = end;
      continue;
    }
    min = {std::min(min.x, r.origin.x), std::min(min.y, r.origin.y)};
    max = {std::max(max.x, end.x), std::max(max.y, end.y)};
  }
}

const MapRegionRecord* MapGraph::RegionAt(engine::Vec2Int tile) const {
  for (const MapRegionRecord& r : regions) {
    // The far edges are excluded, so a tile on the border of two adjoining regions belongs to one
    // of them. Where regions overlap, the earlier one is returned.
    if (tile.x >= r.origin.x && tile.y >= r.origin.y && tile.x < r.origin.x + r.size.x &&
        tile.y < r.origin.y + r.size.y) {
      return &r;
    }
  }
  return nullptr;
}

// A link declared on one side works both ways: if b lies to the right of a, a's Right slot gets b
// and b's Left slot gets a. Unused slots stay -1. Links to unknown ids or to the same spot are
// skipped here, and Check reports them.
std::vector<MapGraph::DirectionLinks> MapGraph::ResolveDirections() const {
  std::vector<DirectionLinks> out(waypoints.size(), DirectionLinks{-1, -1, -1, -1});
  for (size_t a = 0; a < waypoints.size(); ++a) {
    for (const std::string& link : waypoints[a].links) {
      const int b = IndexOf(link);
      if (b < 0) continue;
      const Direction4 d = Zarn::Geo::AnalogTo4Direction(waypoints[static_cast<size_t>(b)].at - waypoints[a].at);
      if (d == Direction4::None) continue;
      out[a][static_cast<size_t>(Slot(d))] = b;
      out[static_cast<size_t>(b)][static_cast<size_t>(Slot(Opposite(d)))] = static_cast<int>(a);
    }
  }
  return out;
}

// Collects every fault it finds instead of stopping at the first, so an empty list means the map
// passed. An empty levelExists turns off the test for registered levels.
std::vector<std::string> MapGraph::Check(const std::function<bool(const std::string&)>& levelExists) const {
  std::vector<std::string> faults;
  if (waypoints.empty()) {
    faults.emplace_back("the map has no waypoint");
    return faults;
  }
  std::map<std::string, size_t> byId, byLevel;
  for (size_t i = 0; i < waypoints.size(); ++i) {
    const MapWaypointRecord& w = waypoints[i];
    if (w.id.empty()) faults.push_back(Format("waypoint {0} ({1}) has no id", i, w.file));
    // emplace keeps the first index, so a third waypoint with the same id is also reported against
    // the first. Empty ids were reported just above and aren't counted as duplicates of each
    // other.
    if (auto [it, added] = byId.emplace(w.id, i); !added && !w.id.empty()) {
      faults.push_back(Format("{0}: the id is used by waypoint {1} too", Where(w), it->second));
    }
    if (w.type == WaypointTypeID::Level) {
      // At most one of these three faults is reported per waypoint, and a waypoint without a level
      // never enters byLevel.
      if (w.levelName.empty()) {
        faults.push_back(Where(w) + ": a level waypoint needs a level");
      } else if (auto [it, added] = byLevel.emplace(w.levelName, i); !added) {
        faults.push_back(Format("{0}: level \"{1}\" is already on waypoint \"{2}\"", Where(w), w.levelName,
                                waypoints[it->second].id));
      } else if (levelExists && !levelExists(w.levelName)) {
        faults.push_back(Format("{0}: level \"{1}\" is not a registered level", Where(w), w.levelName));
      }
    } else {
      if (!w.levelName.empty()) faults.push_back(Where(w) + ": only level waypoints have a level");
      if (!w.quest.empty()) faults.push_back(Where(w) + ": only level waypoints offer quests");
      if (!w.dialog.empty()) faults.push_back(Where(w) + ": only level waypoints play a dialog");
    }
    if (!w.quest.empty() && !w.dialog.empty()) {
      faults.push_back(Where(w) + ": a quest level never plays its dialog; give it one or the other");
    }
    for (const std::string& link : w.links) {
      const int b = IndexOf(link);
      if (b < 0) {
        faults.push_back(Format("{0}: link \"{1}\" names no waypoint", Where(w), link));
      } else if (Zarn::Geo::AnalogTo4Direction(waypoints[static_cast<size_t>(b)].at - w.at) == Direction4::None) {
        faults.push_back(Format("{0}: link \"{1}\" joins two waypoints on the same spot", Where(w), link));
      }
    }
  }

  // Every declared link must survive: a later link to the same slot replaces an earlier one.
  const std::vector<DirectionLinks> links = ResolveDirections();
  for (size_t a = 0; a < waypoints.size(); ++a) {
    for (const std::string& link : waypoints[a].links) {
      const int b = IndexOf(link);
      if (b < 0) continue;
      const Direction4 d = Zarn::Geo::AnalogTo4Direction(waypoints[static_cast<size_t>(b)].at - waypoints[a].at);
      if (d == Direction4::None) continue;
      // If a links to b and then to c, both on its right, a's Right slot ends as c and the link to
      // b fails this test.
      const bool forward = links[a][static_cast<size_t>(Slot(d))] == b;
      // The other end can be lost alone: when two waypoints link to b from its left, b's Left slot
      // keeps only the later one.
      const bool back = links[static_cast<size_t>(b)][static_cast<size_t>(Slot(Opposite(d)))] == static_cast<int>(a);
      if (!forward || !back) {
        faults.push_back(
            Format("{0}: link \"{1}\" is lost: another link takes the same direction", Where(waypoints[a]), link));
      }
    }
  }

  // Walking the links from the start must reach every waypoint.
  std::vector<bool> reached(waypoints.size(), false);
  // The walk uses the resolved slots, so a lost link can also make waypoints unreachable. Marking
  // a waypoint when it is pushed, not when it is popped, puts it on the stack at most once and
  // lets loops in the map end.
  std::vector<int> open{0};
  reached[0] = true;
  while (!open.empty()) {
    const int i = open.back();
    open.pop_back();
    for (int next : links[static_cast<size_t>(i)]) {
      if (next >= 0 && !reached[static_cast<size_t>(next)]) {
        reached[static_cast<size_t>(next)] = true;
        open.push_back(next);
      }
    }
  }
  for (size_t i = 0; i < waypoints.size(); ++i) {
    if (!reached[i]) {
      faults.push_back(Format("{0}: cannot be reached from the start \"{1}\"", Where(waypoints[i]), waypoints[0].id));
    }
  }

  // The teleporter menu's button i is biome i and teleports to teleporter i.
  int teleporter = 0;
  for (const MapWaypointRecord& w : waypoints) {
    if (w.type != WaypointTypeID::Teleporter) continue;
    // Teleporters count from 0 in list order, so the third one must have the biome whose value is
    // 2. The count also goes on after a fault, which keeps later teleporters matched to their own
    // number.
    if (static_cast<int>(w.biome) != teleporter) {
      faults.push_back(Format("{0}: teleporter {1} must stand in biome {2} ({3}), not in {4}", Where(w), teleporter,
                              teleporter, ToString(static_cast<BiomeID>(teleporter)), ToString(w.biome)));
    }
    ++teleporter;
  }
  return faults;
}

// The region and the waypoints are read independently: a bad origin or size drops the region with
// its decorations, but the waypoints are still added.
void MapGraph::ReadPart(const nlohmann::ordered_json& json, const std::string& fileName, BiomeID biome) {
  MapRegionRecord region;
  region.biome = biome;
  if (!ReadVec2Int(json, "origin", region.origin) || !ReadVec2Int(json, "size", region.size) || region.size.x < 1 ||
      region.size.y < 1) {
    Log::Error("{0}: \"origin\" and \"size\" must be two whole numbers each (tiles), the size at least 1 by 1.",
               fileName);
  } else {
    if (json.contains("decor") && json["decor"].is_array()) {
      int index = 0;
      for (const auto& entry : json["decor"]) {
        // The index also advances for entries that are left out, so the log names the position in
        // the file and not in the list that was kept.
        const std::string where = Format("{0} decor[{1}]", fileName, index++);
        MapDecorRecord decor;
        if (!entry.is_object() || !entry.contains("sprite") || !entry["sprite"].is_string() ||
            !ReadVec2(entry, "at", decor.at)) {
          Log::Warning("{0}: a decoration needs \"sprite\" and \"at\" [x, y]; it is left out.", where);
          continue;
        }
        decor.sprite = entry["sprite"].get<std::string>();
        // Optional: a missing flip, or one that isn't true or false, leaves the default without a
        // warning.
        if (entry.contains("flip") && entry["flip"].is_boolean()) decor.flipX = entry["flip"].get<bool>();
        region.decor.push_back(std::move(decor));
      }
    }
    regions.push_back(std::move(region));
  }

  if (!json.contains("waypoints") || !json["waypoints"].is_array()) {
    Log::Error("{0}: \"waypoints\" must be a list.", fileName);
    return;
  }
  int index = 0;
  for (const auto& entry : json["waypoints"]) {
    const std::string where = Format("{0} waypoints[{1}]", fileName, index++);
    if (!entry.is_object()) {
      Log::Warning("{0}: a waypoint must be an object; it is left out.", where);
      continue;
    }
    MapWaypointRecord w;
    w.file = fileName;
    w.biome = biome;
    RecordReader r(entry, where);
    r.Read("id", w.id);
    // A waypoint without a type goes through the same parsing as one that says "None", and so
    // draws no warning.
    std::string type = "None";
    if (r.Has("type")) r.Read("type", type);
    if (auto parsed = WaypointTypeIDFromString(type)) {
      w.type = *parsed;
    } else {
      Log::Warning("{0}: type \"{1}\" is not None, Level, Shop or Teleporter; using None.", where, type);
    }
    if (!ReadVec2(entry, "at", w.at)) Log::Warning("{0}: \"at\" must be [x, y] in tiles; using [0, 0].", where);
    // Has is asked first because these fields are optional, and Read alone would warn about each
    // one left out. The id is read without it, as every waypoint needs one.
    if (r.Has("level")) r.Read("level", w.levelName);
    if (r.Has("quest")) r.Read("quest", w.quest);
    if (r.Has("dialog")) r.Read("dialog", w.dialog);
    if (r.Has("links")) r.Read("links", w.links);
    // Added even after warnings about its fields, so that Check can still report on it.
    waypoints.push_back(std::move(w));
  }
}

std::optional<MapGraph> MapGraph::Load() {
  engine::JsonResource index = engine::Resources::LoadJson(RESOURCE_PATH);
  if (!IsLevelRecord(index, RESOURCE_PATH)) return std::nullopt;
  std::vector<std::string> parts;
  RecordReader r(index.value, index.file);
  // Without a readable list of parts there is no map at all. The order of that list decides the
  // order of the waypoints, and with it the start and the teleporter numbers.
  if (!r.Read("parts", parts)) return std::nullopt;
  MapGraph graph;
  for (const std::string& part : parts) {
    std::optional<BiomeID> biome = BiomeIDFromString(part);
    if (!biome) {
      Log::Error("{0}: part \"{1}\" is not a biome name; it is left out.", index.file, part);
      continue;
    }
    const std::string path = "Map/" + part;
    engine::JsonResource resource = engine::Resources::LoadJson(path);
    // A part that can't be loaded costs only itself. The graph may therefore come back with no
    // waypoints, which Check reports as a fault.
    if (!IsLevelRecord(resource, path)) continue;
    graph.ReadPart(resource.value, resource.file, *biome);
  }
  return graph;
}
