#pragma once
// The map's ground: one tile per cell of every biome region (a few variants of the biome's
// ground, scattered), and the road along every link between waypoints, its pieces joined
// where the road goes on. Where two biomes meet, the tiles on both sides of the border take
// ragged blocks of the other ground, so the lands fray into each other instead of meeting on a
// ruler-straight line. All tiles come from one picture composed when the map is built, and
// only the tiles the camera sees are drawn.
#include <cstdint>
#include <vector>

#include "content/map_graph.h"
#include "engine/image.h"
#include "engine/math.h"
#include "engine/render/world_renderer.h"

class MapGroundRenderer : public engine::WorldRenderer {
 public:
  // Road joins of a tile, one bit per side.
  enum Join : uint8_t { JOIN_UP = 1, JOIN_DOWN = 2, JOIN_LEFT = 4, JOIN_RIGHT = 8 };
  static constexpr int GROUND_VARIANTS = 3;

  // Lays out the ground of `graph`: regions, then the roads its links make.
  void Build(const MapGraph& graph);

  // The road joins of a tile (0 when no road passes there), for tests and tools.
  uint8_t JoinsAt(engine::Vec2Int tile) const;
  bool IsRoad(engine::Vec2Int tile) const;
  int tileCount() const { return static_cast<int>(_cells.size()); }
  // The sheet entry a tile shows (-1: none), and the sides of it that meet another biome (Join
  // bits), for tests and tools.
  int EntryAt(engine::Vec2Int tile) const;
  uint8_t BiomeEdgesAt(engine::Vec2Int tile) const;
  // Sheet entries in use (ground variants and road pieces).
  int sheetEntries() const { return static_cast<int>(_entries.size()); }

  const engine::Sprite* texture() const override { return _sheet.get(); }
  void PopulateGeometry(engine::VertexList& out) const override;
  engine::Rect localBounds() const override;

  // The tiles of the road between two tiles: straight when they share a row or a column, a
  // staircase otherwise.
  static void RoadBetween(engine::Vec2Int from, engine::Vec2Int to, std::vector<engine::Vec2Int>& out);

 private:
  struct Cell {
    int16_t entry = -1;  // sheet entry, -1: nothing
    uint8_t joins = 0;
    uint8_t edges = 0;    // sides meeting another biome
    int8_t variant = -1;  // ground variant; -1 outside every region
    bool road = false;
  };
  struct Entry {
    BiomeID biome;
    int variant;    // 0..2 ground, or 16 + joins for a road piece
    BiomeID other;  // the biome across the edges
    uint8_t edges;  // sides (Join bits) that meet `other`; 0 inside a region
  };

  size_t Index(engine::Vec2Int tile) const;  // of a tile inside the bounds
  Cell* CellAt(engine::Vec2Int tile);
  const Cell* CellAt(engine::Vec2Int tile) const;
  int EntryFor(BiomeID biome, int variant, BiomeID other, uint8_t edges);
  void ComposeSheet();

  engine::Vec2Int _min, _max;  // tiles covered, max exclusive
  std::vector<Cell> _cells;
  std::vector<BiomeID> _biomes;  // per cell
  std::vector<Entry> _entries;
  engine::SpritePtr _sheet;
  static constexpr int SHEET_COLUMNS = 16;
};
