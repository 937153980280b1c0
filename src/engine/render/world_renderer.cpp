/*
 * Keeps one list of the enabled world renderers and hands out a sorted copy of it for drawing.
 * OnEnable and OnDisable maintain that list in no meaningful order, so CollectInDrawOrder sorts
 * afresh on each call. The comparison reads the sorting layer index, which is cached and looked up
 * again when the version of SortingLayers changes.
 */
#include "engine/render/world_renderer.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/redraw.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {
uint64_t g_nextSequence = 1;
std::vector<WorldRenderer*>& Enabled() {
  static std::vector<WorldRenderer*> renderers;
  return renderers;
}
}  // namespace

WorldRenderer::WorldRenderer() : _sequence(g_nextSequence++) {}

// A renderer still registered here must leave the list, which would otherwise keep a dangling
// pointer. Called from a destructor, OnDisable runs this class's version, not an override in a
// subclass.
WorldRenderer::~WorldRenderer() {
  if (_registryIndex >= 0) OnDisable();
}

void WorldRenderer::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  Redraw::MarkDirty();
}

void WorldRenderer::SetSortingLayerName(std::string_view name) {
  _layerName = std::string(name);
  _layerIndex = SortingLayers::IndexOf(name);
  _layerVersion = SortingLayers::version();
  Redraw::MarkDirty();
}

int WorldRenderer::sortingLayerIndex() const {
  if (_layerVersion != SortingLayers::version()) {
    int found = SortingLayers::Find(_layerName);
    // A layer that no longer exists falls back to the default one, but `_layerName` is kept, so
    // the layer is found again if a later version defines it.
    _layerIndex = found >= 0 ? found : SortingLayers::Find(SortingLayers::kDefault);
    _layerVersion = SortingLayers::version();
  }
  return _layerIndex;
}

void WorldRenderer::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  Redraw::MarkDirty();
}

// Transforms all four corners because rotation can make any of them the extreme one: a 2 × 2
// square centred on the origin and turned by 45° gives bounds about 2.83 wide.
Rect WorldRenderer::bounds() const {
  Rect local = localBounds();
  Affine2D m = transform().localToWorld();
  const Vec3 corners[4] = {m.Apply({local.x, local.y, 0}), m.Apply({local.x, local.y + local.height, 0}),
                           m.Apply({local.x + local.width, local.y + local.height, 0}),
                           m.Apply({local.x + local.width, local.y, 0})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void WorldRenderer::OnEnable() {
  auto& list = Enabled();
  _registryIndex = static_cast<int>(list.size());
  list.push_back(this);
  Redraw::MarkDirty();
}

void WorldRenderer::OnDisable() {
  auto& list = Enabled();
  if (_registryIndex >= 0 && _registryIndex < static_cast<int>(list.size()) &&
      list[static_cast<size_t>(_registryIndex)] == this) {
    // Fills the gap with the last entry instead of shifting the rest: disabling A in [A, B, C]
    // leaves [C, B], and C's index becomes 0. The index of this renderer is cleared only
    // afterwards, as `last` may be this one.
    WorldRenderer* last = list.back();
    list[static_cast<size_t>(_registryIndex)] = last;
    last->_registryIndex = _registryIndex;
    list.pop_back();
  }
  _registryIndex = -1;
  Redraw::MarkDirty();
}

void WorldRenderer::CollectInDrawOrder(std::vector<WorldRenderer*>& out) {
  out.clear();
  out.insert(out.end(), Enabled().begin(), Enabled().end());
  // A total order (creation breaks ties), so a plain sort is stable and allocates nothing.
  std::sort(out.begin(), out.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
    int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
    // The layer outweighs the order: layer 0 with order 5 draws before layer 1 with order -3.
    if (la != lb) return la < lb;
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
    return a->_sequence < b->_sequence;
  });
}

}  // namespace engine
