/*
 * Hands out places on one render-target page for quads at their final scaled size, so a repeated
 * key finds its earlier place. Find reports through the slot's last field whether the place is
 * new; nothing here draws its pixels. Entries sit in a vector, indexed by an open-addressed hash
 * table. BeginFrame advances the frame count that marks use, and empties an overflowed cache
 * between frames.
 */
#include "engine/render/scaled_quad_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/render/draw_hash.h"

namespace engine {

ScaledQuadCache::ScaledQuadCache(SDL_Renderer* renderer) : _renderer(renderer), _table(kTableSize, -1) {
  _entries.reserve(kMaxEntries);
}

ScaledQuadCache::~ScaledQuadCache() {
  if (_page != nullptr) SDL_DestroyTexture(_page);
}

uint64_t ScaledQuadCache::Hash(const ScaledQuadKey& key) {
  DrawHash h;
  h.AddValue(reinterpret_cast<uintptr_t>(key.texture));  // the page itself, by address
  h.AddValue(key.generation);
  h.AddValue(key.width);
  h.AddValue(key.height);
  h.AddValue(key.x);
  h.AddValue(key.y);
  h.AddValue(key.u);
  h.AddValue(key.v);
  return h.value();
}

// Linear probing yields the key's position or the free one where it belongs. It needs a
// power-of-two table size and at least one free position to stop.
size_t ScaledQuadCache::Lookup(const ScaledQuadKey& key, uint64_t hash) const {
  size_t i = hash & (kTableSize - 1);
  while (_table[i] >= 0 && !(_entries[static_cast<size_t>(_table[i])].key == key)) i = (i + 1) & (kTableSize - 1);
  return i;
}

void ScaledQuadCache::Clear() {
  _entries.clear();
  std::fill(_table.begin(), _table.end(), -1);
  _packer.Reset();
}

void ScaledQuadCache::Rebuild() {
  std::fill(_table.begin(), _table.end(), -1);
  for (size_t e = 0; e < _entries.size(); ++e)
    _table[Lookup(_entries[e].key, Hash(_entries[e].key))] = static_cast<int32_t>(e);
}

void ScaledQuadCache::Forget(const ScaledQuadKey& key) {
  const size_t before = _entries.size();
  std::erase_if(_entries, [&](const Entry& e) { return e.key == key; });
  // Erasing shifts later entries down (entry 2 becomes 1), so the stored indexes must be rebuilt.
  // The packer keeps the erased area taken until Clear.
  if (_entries.size() != before) Rebuild();
}

void ScaledQuadCache::BeginFrame() {
  if (_overflowed) {
    const uint32_t last = _frame;
    // If every entry was used last frame, clearing would only discard pictures still in demand.
    if (std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.usedInFrame != last; })) Clear();
  }
  _overflowed = false;
  ++_frame;
}

bool ScaledQuadCache::Find(const ScaledQuadKey& key, Slot& out) {
  if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return false;
  const size_t at = Lookup(key, Hash(key));
  if (_table[at] >= 0) {
    Entry& e = _entries[static_cast<size_t>(_table[at])];
    e.usedInFrame = _frame;
    out = {_page, e.x, e.y, false};
    return true;
  }
  if (_page == nullptr) {
    if (_pageFailed) return false;
    _page = SDL_CreateTexture(_renderer, kPageFormat, SDL_TEXTUREACCESS_TARGET, kPageSize, kPageSize);
    if (_page == nullptr) {
      // Not fatal: the quads are drawn as triangles.
      Log::Warning("Could not create the scaled picture cache: {0}", SDL_GetError());
      _pageFailed = true;
      return false;
    }
    SDL_SetTextureScaleMode(_page, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(_page, SDL_BLENDMODE_BLEND);
  }
  AtlasRect slot;
  if (_entries.size() >= kMaxEntries || !_packer.Insert(key.width, key.height, slot)) {
    // Clearing is left to BeginFrame, since slots already handed out this frame would otherwise be
    // reassigned.
    _overflowed = true;
    return false;
  }
  _table[at] = static_cast<int32_t>(_entries.size());
  _entries.push_back({key, slot.x, slot.y, _frame});
  out = {_page, slot.x, slot.y, true};
  return true;
}

}  // namespace engine
