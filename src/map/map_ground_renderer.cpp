#include "map/map_ground_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/redraw.h"
#include "map/map_sprites.h"

namespace {

constexpr int TILE = MapGraph::TILE_PIXELS;
constexpr int SCALE = MapSprites::ART_SCALE;
constexpr int TILE_PX = TILE * SCALE;
// Each tile of the sheet has a one-pixel ring repeating its edges, so a tile drawn as triangles
// (which reach one texel past their far edge) never shows its neighbour's border.
constexpr int CELL_PX = TILE_PX + 2;

// A stable scatter of the ground variants: mostly the plain one, some of the two others.
int VariantAt(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  const uint32_t roll = h % 100;
  return roll < 62 ? 0 : roll < 84 ? 1 : 2;
}

std::string ArtPath(BiomeID biome, const std::string& piece) {
  return std::string("Sprites/Map/") + ToString(biome) + "/" + piece;
}

// Draws `piece` (one art pixel per pixel) over the tile at (tx, ty) of `sheet`, enlarged.
void Stamp(engine::Image& sheet, int tx, int ty, const engine::Image& piece) {
  const int left = tx * CELL_PX + 1, top = ty * CELL_PX + 1;
  const int w = std::min(piece.width(), TILE), h = std::min(piece.height(), TILE);
  const auto& src = piece.rgba();
  auto& dst = sheet.rgba();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &src[(static_cast<size_t>(y) * piece.width() + x) * 4];  // rows top first
      const int a = p[3];
      if (a == 0) continue;
      for (int dy = 0; dy < SCALE; ++dy) {
        const int row = top + y * SCALE + dy;  // top-first rows of the sheet
        for (int dx = 0; dx < SCALE; ++dx) {
          const size_t column = static_cast<size_t>(left) + static_cast<size_t>(x) * SCALE + static_cast<size_t>(dx);
          uint8_t* q = &dst[(static_cast<size_t>(row) * static_cast<size_t>(sheet.width()) + column) * 4];
          for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * a + q[c] * (255 - a)) / 255);
          q[3] = 255;
        }
      }
    }
  }
}

// Frays the tile's sides in `edges` into `other` (the ground across them): 2 × 2 blocks of art
// pixels, taken over with a chance that falls from a half at the border to nothing four
// blocks in. The tile on the far side does the same, so the border is a ragged mix of both.
void FrayEdges(engine::Image& sheet, int tx, int ty, const engine::Image& other, uint8_t edges, int variant) {
  constexpr int BLOCK = 2, BLOCKS = TILE / BLOCK, DEPTH = 4;
  const int left = tx * CELL_PX + 1, top = ty * CELL_PX + 1;
  const auto& src = other.rgba();
  auto& dst = sheet.rgba();
  for (int by = 0; by < BLOCKS; ++by) {
    for (int bx = 0; bx < BLOCKS; ++bx) {
      int depth = DEPTH;  // blocks from the nearest frayed side (rows count from the top)
      if (edges & MapGroundRenderer::JOIN_UP) depth = std::min(depth, by);
      if (edges & MapGroundRenderer::JOIN_DOWN) depth = std::min(depth, BLOCKS - 1 - by);
      if (edges & MapGroundRenderer::JOIN_LEFT) depth = std::min(depth, bx);
      if (edges & MapGroundRenderer::JOIN_RIGHT) depth = std::min(depth, BLOCKS - 1 - bx);
      if (depth >= DEPTH) continue;
      uint32_t h = static_cast<uint32_t>(bx * 7919 + by * 104729 + variant * 1299709 + edges * 15485863);
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      h ^= h >> 15;
      if (static_cast<int>(h % (2 * DEPTH)) >= DEPTH - depth) continue;  // a half at the border
      for (int y = by * BLOCK; y < (by + 1) * BLOCK && y < other.height(); ++y) {
        for (int x = bx * BLOCK; x < (bx + 1) * BLOCK && x < other.width(); ++x) {
          const uint8_t* p = &src[(static_cast<size_t>(y) * other.width() + x) * 4];
          for (int dy = 0; dy < SCALE; ++dy) {
            const size_t row = static_cast<size_t>(top) + static_cast<size_t>(y) * SCALE + static_cast<size_t>(dy);
            for (int dx = 0; dx < SCALE; ++dx) {
              const size_t column =
                  static_cast<size_t>(left) + static_cast<size_t>(x) * SCALE + static_cast<size_t>(dx);
              uint8_t* q = &dst[(row * static_cast<size_t>(sheet.width()) + column) * 4];
              for (int c = 0; c < 3; ++c) q[c] = p[c];
              q[3] = 255;
            }
          }
        }
      }
    }
  }
}

// Copies the tile's outer pixels into its ring.
void Extrude(engine::Image& sheet, int tx, int ty) {
  auto& px = sheet.rgba();
  const int w = sheet.width();
  const int x0 = tx * CELL_PX, y0 = ty * CELL_PX;  // the ring's corner, top-first
  auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; };
  auto copy = [&](int toX, int toY, int fromX, int fromY) {
    for (int c = 0; c < 4; ++c) at(toX, toY)[c] = at(fromX, fromY)[c];
  };
  for (int i = 1; i <= TILE_PX; ++i) {
    copy(x0 + i, y0, x0 + i, y0 + 1);
    copy(x0 + i, y0 + CELL_PX - 1, x0 + i, y0 + CELL_PX - 2);
    copy(x0, y0 + i, x0 + 1, y0 + i);
    copy(x0 + CELL_PX - 1, y0 + i, x0 + CELL_PX - 2, y0 + i);
  }
  copy(x0, y0, x0 + 1, y0 + 1);
  copy(x0 + CELL_PX - 1, y0, x0 + CELL_PX - 2, y0 + 1);
  copy(x0, y0 + CELL_PX - 1, x0 + 1, y0 + CELL_PX - 2);
  copy(x0 + CELL_PX - 1, y0 + CELL_PX - 1, x0 + CELL_PX - 2, y0 + CELL_PX - 2);
}

}  // namespace

void MapGroundRenderer::RoadBetween(engine::Vec2Int from, engine::Vec2Int to, std::vector<engine::Vec2Int>& out) {
  out.clear();
  engine::Vec2Int p = from;
  out.push_back(p);
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  // Four-connected line: every step moves along one axis, so the road never cuts a corner.
  int err = 0;
  while (!(p == to)) {
    if (p.x != to.x && (p.y == to.y || std::abs(err + dy) < std::abs(err - dx))) {
      p.x += sx;
      err += dy;
    } else {
      p.y += sy;
      err -= dx;
    }
    out.push_back(p);
  }
}

size_t MapGroundRenderer::Index(engine::Vec2Int t) const {
  return static_cast<size_t>(t.y - _min.y) * static_cast<size_t>(_max.x - _min.x) + static_cast<size_t>(t.x - _min.x);
}

MapGroundRenderer::Cell* MapGroundRenderer::CellAt(engine::Vec2Int t) {
  if (t.x < _min.x || t.y < _min.y || t.x >= _max.x || t.y >= _max.y) return nullptr;
  return &_cells[Index(t)];
}

const MapGroundRenderer::Cell* MapGroundRenderer::CellAt(engine::Vec2Int t) const {
  return const_cast<MapGroundRenderer*>(this)->CellAt(t);
}

uint8_t MapGroundRenderer::JoinsAt(engine::Vec2Int tile) const {
  const Cell* c = CellAt(tile);
  return c != nullptr ? c->joins : 0;
}

bool MapGroundRenderer::IsRoad(engine::Vec2Int tile) const {
  const Cell* c = CellAt(tile);
  return c != nullptr && c->road;
}

int MapGroundRenderer::EntryAt(engine::Vec2Int tile) const {
  const Cell* c = CellAt(tile);
  return c != nullptr ? c->entry : -1;
}

uint8_t MapGroundRenderer::BiomeEdgesAt(engine::Vec2Int tile) const {
  const Cell* c = CellAt(tile);
  return c != nullptr ? c->edges : 0;
}

int MapGroundRenderer::EntryFor(BiomeID biome, int variant, BiomeID other, uint8_t edges) {
  if (edges == 0) other = biome;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    if (e.biome == biome && e.variant == variant && e.other == other && e.edges == edges) return static_cast<int>(i);
  }
  _entries.push_back({biome, variant, other, edges});
  return static_cast<int>(_entries.size()) - 1;
}

void MapGroundRenderer::Build(const MapGraph& graph) {
  graph.Bounds(_min, _max);
  const int w = _max.x - _min.x, h = _max.y - _min.y;
  _cells.assign(static_cast<size_t>(std::max(0, w * h)), Cell());
  _biomes.assign(_cells.size(), BiomeID::Village);
  _entries.clear();
  for (int y = _min.y; y < _max.y; ++y) {
    for (int x = _min.x; x < _max.x; ++x) {
      if (const MapRegionRecord* region = graph.RegionAt({x, y})) {
        _biomes[Index({x, y})] = region->biome;
        Cell* c = CellAt({x, y});
        c->variant = static_cast<int8_t>(VariantAt(x, y));  // the entry is chosen once the roads are known
      }
    }
  }

  // Roads: every waypoint's tile, and the tiles along each link, joined step by step.
  std::vector<engine::Vec2Int> road;
  auto tileOf = [](engine::Vec2 at) {
    return engine::Vec2Int(static_cast<int>(std::floor(at.x + 0.5f)), static_cast<int>(std::floor(at.y + 0.5f)));
  };
  for (const MapWaypointRecord& w0 : graph.waypoints) {
    if (Cell* c = CellAt(tileOf(w0.at))) c->road = true;
    for (const std::string& link : w0.links) {
      const int b = graph.IndexOf(link);
      if (b < 0) continue;
      RoadBetween(tileOf(w0.at), tileOf(graph.waypoints[static_cast<size_t>(b)].at), road);
      for (size_t i = 0; i < road.size(); ++i) {
        Cell* c = CellAt(road[i]);
        if (c == nullptr) continue;
        c->road = true;
        if (i + 1 < road.size()) {
          const engine::Vec2Int d = road[i + 1] - road[i];
          Cell* next = CellAt(road[i + 1]);
          const uint8_t out = d.x > 0 ? JOIN_RIGHT : d.x < 0 ? JOIN_LEFT : d.y > 0 ? JOIN_UP : JOIN_DOWN;
          const uint8_t in = d.x > 0 ? JOIN_LEFT : d.x < 0 ? JOIN_RIGHT : d.y > 0 ? JOIN_DOWN : JOIN_UP;
          c->joins |= out;
          if (next != nullptr) next->joins |= in;
        }
      }
    }
  }
  // Each tile: its ground or road piece, frayed on the sides where another biome's region lies.
  for (int y = _min.y; y < _max.y; ++y) {
    for (int x = _min.x; x < _max.x; ++x) {
      Cell* c = CellAt({x, y});
      if (c->variant < 0 && !c->road) continue;
      const BiomeID biome = _biomes[Index({x, y})];
      BiomeID other = biome;
      c->edges = 0;
      const struct {
        engine::Vec2Int step;
        uint8_t side;
      } sides[] = {{{0, 1}, JOIN_UP}, {{0, -1}, JOIN_DOWN}, {{-1, 0}, JOIN_LEFT}, {{1, 0}, JOIN_RIGHT}};
      for (const auto& s : sides) {
        const engine::Vec2Int n{x + s.step.x, y + s.step.y};
        const Cell* nc = CellAt(n);
        if (nc == nullptr || nc->variant < 0) continue;
        const BiomeID across = _biomes[Index(n)];
        if (across == biome) continue;
        if (other == biome) other = across;  // a tile frays into one neighbour land at most
        if (across == other) c->edges |= s.side;
      }
      const int variant = c->road ? 16 + c->joins : std::max<int>(c->variant, 0);
      c->entry = static_cast<int16_t>(EntryFor(biome, variant, other, c->edges));
    }
  }
  ComposeSheet();
  engine::Redraw::MarkDirty();
}

void MapGroundRenderer::ComposeSheet() {
  const int rows = std::max(1, (static_cast<int>(_entries.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
  engine::Image sheet(SHEET_COLUMNS * CELL_PX, rows * CELL_PX, engine::Color(0, 0, 0, 1));
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    const int tx = static_cast<int>(i) % SHEET_COLUMNS, ty = static_cast<int>(i) / SHEET_COLUMNS;
    const int variant = e.variant >= 16 ? 0 : e.variant;
    const engine::Image* ground = MapSprites::Picture(ArtPath(e.biome, "ground_" + std::to_string(variant)));
    if (ground == nullptr) ground = MapSprites::Picture(ArtPath(BiomeID::Village, "ground_0"));
    if (ground != nullptr) Stamp(sheet, tx, ty, *ground);
    if (e.edges != 0) {
      if (const engine::Image* across = MapSprites::Picture(ArtPath(e.other, "ground_0"))) {
        FrayEdges(sheet, tx, ty, *across, e.edges, variant);
      }
    }
    if (e.variant < 16) continue;
    const int joins = e.variant - 16;
    auto piece = [&](const char* name) {
      const engine::Image* p = MapSprites::Picture(ArtPath(e.biome, name));
      if (p == nullptr) p = MapSprites::Picture(ArtPath(BiomeID::Village, name));
      if (p != nullptr) Stamp(sheet, tx, ty, *p);
    };
    piece("path_c");
    if (joins & JOIN_UP) piece("path_n");
    if (joins & JOIN_DOWN) piece("path_s");
    if (joins & JOIN_LEFT) piece("path_w");
    if (joins & JOIN_RIGHT) piece("path_e");
  }
  for (size_t i = 0; i < _entries.size(); ++i) {
    Extrude(sheet, static_cast<int>(i) % SHEET_COLUMNS, static_cast<int>(i) / SHEET_COLUMNS);
  }
  engine::SpriteSettings settings;
  settings.pivot = {0, 0};
  settings.filter = engine::FilterMode::Point;
  _sheet = engine::Sprite::Create(std::move(sheet), settings, "map ground");
}

engine::Rect MapGroundRenderer::localBounds() const {
  const float t = MapGraph::TILE_WORLD;
  return {static_cast<float>(_min.x) * t, static_cast<float>(_min.y) * t, static_cast<float>(_max.x - _min.x) * t,
          static_cast<float>(_max.y - _min.y) * t};
}

void MapGroundRenderer::PopulateGeometry(engine::VertexList& out) const {
  if (!_sheet || _cells.empty()) return;
  const float t = MapGraph::TILE_WORLD;
  int x0 = _min.x, y0 = _min.y, x1 = _max.x, y1 = _max.y;
  if (const engine::Camera* camera = engine::Camera::main()) {
    // Only what the camera sees (in the ground's own space, which sits at the world origin).
    const engine::Vec3 c = camera->transform().position() - transform().position();
    const float halfH = camera->orthographicSize(), halfW = halfH * camera->aspect();
    x0 = std::max(x0, static_cast<int>(std::floor((c.x - halfW) / t)));
    x1 = std::min(x1, static_cast<int>(std::floor((c.x + halfW) / t)) + 1);
    y0 = std::max(y0, static_cast<int>(std::floor((c.y - halfH) / t)));
    y1 = std::min(y1, static_cast<int>(std::floor((c.y + halfH) / t)) + 1);
  }
  const float sheetW = _sheet->rect().width, sheetH = _sheet->rect().height;
  const float su = static_cast<float>(TILE_PX) / sheetW, sv = static_cast<float>(TILE_PX) / sheetH;
  const engine::Color tint = color();
  // Tile corners land on whole screen pixels, give or take the rounding of the sums that place
  // them; the renderer cuts positions towards zero, so each corner is nudged a hundredth of a
  // pixel away from the picture's top-left corner and never falls one pixel short (a tile one pixel off
  // its size is resampled: a slow path on the software renderer).
  float nudge = 0;
  engine::Vec2 corner;  // the picture's top-left corner
  if (const engine::Camera* camera = engine::Camera::main()) {
    nudge = 0.01f * camera->UnitsPerPixel();
    const engine::Vec3 c = camera->transform().position() - transform().position();
    const float halfH = camera->orthographicSize(), halfW = halfH * camera->aspect();
    corner = {c.x - halfW, c.y + halfH};
  }
  auto nx = [&](float v) { return v < corner.x ? v - nudge : v + nudge; };  // columns count from the left
  auto ny = [&](float v) { return v > corner.y ? v + nudge : v - nudge; };  // rows count from the top
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Cell* cell = CellAt({x, y});
      if (cell == nullptr || cell->entry < 0) continue;
      const int col = cell->entry % SHEET_COLUMNS, row = cell->entry / SHEET_COLUMNS;
      // Sheet rows run from the top; uvs from the bottom.
      const float u = static_cast<float>(col * CELL_PX + 1) / sheetW;
      const float v = 1 - static_cast<float>(row * CELL_PX + 1 + TILE_PX) / sheetH;
      const engine::Rect uv{u, v, su, sv};
      const float left = nx(static_cast<float>(x) * t), right = nx(static_cast<float>(x + 1) * t);
      const float bottom = ny(static_cast<float>(y) * t), top = ny(static_cast<float>(y + 1) * t);
      out.AddRect({left, bottom, right - left, top - bottom}, uv, tint);
    }
  }
}
