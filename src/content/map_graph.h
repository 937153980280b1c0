#pragma once
// The world map as data: the waypoints in list order (their index is what the save and the
// pathfinder know them by), where they stand, what stands there, the links the author declared,
// and the ground: the biome regions and their decorations. Read from "Map/World", which lists
// one record per biome ("Map/<Biome>") in waypoint order.
//
// Positions are in map tiles (TILE_PIXELS art pixels each); a waypoint at [3, 5] stands on the
// centre of tile (3, 5).
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/waypoint_type_id.h"
#include "engine/math.h"
#include "foundation/biome_id.h"
#include "foundation/geo.h"

struct MapWaypointRecord {
  std::string id;  // unique on the map; links and error lines use it
  WaypointTypeID type = WaypointTypeID::None;
  engine::Vec2 at;        // tiles
  std::string levelName;  // Level waypoints: the level played there
  BiomeID biome = BiomeID::Village;
  std::string quest;   // quest record id ("Map/Quests/<id>"); empty = none
  std::string dialog;  // dialog record id ("Map/Dialogs/<id>"); empty = none
  std::vector<std::string> links;
  std::string file;  // the record it came from, for error lines
};

struct MapDecorRecord {
  std::string sprite;  // under Sprites/Map/
  engine::Vec2 at;     // tiles: where the sprite's pivot stands
  bool flipX = false;
};

struct MapRegionRecord {
  BiomeID biome = BiomeID::Village;
  engine::Vec2Int origin;  // tiles, bottom-left
  engine::Vec2Int size;
  std::vector<MapDecorRecord> decor;
};

class MapGraph {
 public:
  static constexpr const char* RESOURCE_PATH = "Map/World";
  static constexpr int TILE_PIXELS = 16;
  // Map art is drawn four screen pixels to the art pixel at the 1080-pixel reference.
  static constexpr float ART_PIXELS_PER_UNIT = 27.0f;
  static constexpr float TILE_WORLD = TILE_PIXELS / ART_PIXELS_PER_UNIT;

  // A waypoint's neighbour in each direction, as indices into `waypoints` (-1: none), in the
  // order Up, Down, Left, Right.
  using DirectionLinks = std::array<int, 4>;
  static int Slot(Zarn::Direction4 direction);

  std::vector<MapWaypointRecord> waypoints;
  std::vector<MapRegionRecord> regions;

  static engine::Vec2 TileToWorld(engine::Vec2 tiles);
  // Index of the waypoint with that id, or -1.
  int IndexOf(std::string_view id) const;
  // Tiles covered by the regions, bottom-left and top-right corners (exclusive).
  void Bounds(engine::Vec2Int& min, engine::Vec2Int& max) const;
  // The region holding a tile, or nullptr.
  const MapRegionRecord* RegionAt(engine::Vec2Int tile) const;

  // Every declared link A→B sets A's link towards B (the direction of B seen from A) and B's
  // opposite link to A, in list order; a later link to the same slot replaces an earlier one.
  // Links naming no waypoint are skipped.
  std::vector<DirectionLinks> ResolveDirections() const;

  // Faults of the layout, each naming the waypoint and its record: dangling or lost links,
  // duplicate ids, two waypoints on one level, waypoints the start cannot reach, teleporters out
  // of biome order, quests or dialogs on the wrong kind of waypoint. `levelExists`, when given,
  // says whether a level name is a registered level.
  std::vector<std::string> Check(const std::function<bool(const std::string&)>& levelExists = {}) const;

  // The whole map; none (with an error line) when the index record is missing or broken.
  // Broken parts and entries log errors or warnings naming their file and are left out.
  static std::optional<MapGraph> Load();
  // Reads one biome record into the map (its waypoints are appended).
  void ReadPart(const nlohmann::ordered_json& json, const std::string& fileName, BiomeID biome);
};
