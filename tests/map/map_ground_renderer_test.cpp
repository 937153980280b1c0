#include "map/map_ground_renderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "map/map_sprites.h"

namespace {

// A map of two lands side by side, the Village west of x = 4 and the Plain east of it, with the
// Forest above the Plain's east half.
MapGraph TwoLands() {
  MapGraph graph;
  MapRegionRecord village, plain, forest;
  village.biome = BiomeID::Village;
  village.origin = {0, 0};
  village.size = {4, 3};
  plain.biome = BiomeID::Plain;
  plain.origin = {4, 0};
  plain.size = {4, 3};
  forest.biome = BiomeID::Forest;
  forest.origin = {6, 3};
  forest.size = {2, 2};
  graph.regions = {village, plain, forest};
  return graph;
}

uint32_t Pixel(const engine::Image& image, int x, int y) {
  const uint8_t* p = &image.rgba()[(static_cast<size_t>(y) * image.width() + x) * 4];
  return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

std::set<uint32_t> Colours(const std::string& biome) {
  std::set<uint32_t> out;
  for (int v = 0; v < MapGroundRenderer::GROUND_VARIANTS; ++v) {
    const engine::Image* art = MapSprites::Picture("Sprites/Map/" + biome + "/ground_" + std::to_string(v));
    if (art == nullptr) continue;
    for (int y = 0; y < art->height(); ++y) {
      for (int x = 0; x < art->width(); ++x) out.insert(Pixel(*art, x, y));
    }
  }
  return out;
}

// Colours of a tile's picture on the composed sheet.
std::set<uint32_t> TileColours(const MapGroundRenderer& ground, engine::Vec2Int tile) {
  constexpr int TILE_PX = MapGraph::TILE_PIXELS * MapSprites::ART_SCALE, CELL_PX = TILE_PX + 2, COLUMNS = 16;
  const engine::Image& sheet = ground.texture()->image();
  const int entry = ground.EntryAt(tile);
  const int left = entry % COLUMNS * CELL_PX + 1, top = entry / COLUMNS * CELL_PX + 1;
  std::set<uint32_t> out;
  for (int y = top; y < top + TILE_PX; ++y) {
    for (int x = left; x < left + TILE_PX; ++x) out.insert(Pixel(sheet, x, y));
  }
  return out;
}

TEST(MapGroundRendererTest, TilesOnABorderFrayIntoTheLandAcrossIt) {
  engine::Engine engine;
  auto& ground = engine::CreateGameObject("Ground").AddComponent<MapGroundRenderer>();
  ground.Build(TwoLands());
  using R = MapGroundRenderer;
  struct Case {
    engine::Vec2Int tile;
    uint8_t edges;
  } cases[] = {
      {{0, 0}, 0},              // inside the Village, by the map's outer edge
      {{3, 1}, R::JOIN_RIGHT},  // the Village's last column
      {{4, 1}, R::JOIN_LEFT},   // the Plain's first
      {{6, 2}, R::JOIN_UP},     // the Plain under the Forest
      {{6, 3}, R::JOIN_DOWN},   // and the Forest over it
      {{5, 2}, 0},              // the Plain by a corner of no other land
  };
  for (const Case& c : cases) EXPECT_EQ(ground.BiomeEdgesAt(c.tile), c.edges) << c.tile.x << ", " << c.tile.y;

  // A border tile shows colours only the land across has; an inside tile none of them.
  std::set<uint32_t> forestOnly = Colours("Forest");
  for (uint32_t c : Colours("Plain")) forestOnly.erase(c);
  ASSERT_FALSE(forestOnly.empty()) << "the two grounds share every colour: the test cannot tell them apart";
  auto borrowed = [&](engine::Vec2Int tile) {
    int n = 0;
    for (uint32_t c : TileColours(ground, tile)) n += forestOnly.count(c) > 0 ? 1 : 0;
    return n;
  };
  EXPECT_GT(borrowed({6, 2}), 0) << "the Plain under the Forest";
  EXPECT_EQ(borrowed({5, 1}), 0) << "inside the Plain";
}

}  // namespace
