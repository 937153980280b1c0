#include "engine/render/scaled_quad_cache.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {

ScaledQuadCache::ScaledQuadCache(SDL_Renderer* renderer) : _renderer(renderer) { _entries.reserve(kMaxEntries); }

ScaledQuadCache::~ScaledQuadCache() {
  if (_page != nullptr) SDL_DestroyTexture(_page);
}

void ScaledQuadCache::Clear() {
  _entries.clear();
  _packer.Reset();
}

void ScaledQuadCache::Forget(const ScaledQuadKey& key) {
  std::erase_if(_entries, [&](const Entry& e) { return e.key == key; });
}

bool ScaledQuadCache::Find(const ScaledQuadKey& key, Slot& out) {
  if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide) return false;
  for (const Entry& e : _entries) {
    if (e.key == key) {
      out = {_page, e.x, e.y, false};
      return true;
    }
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
    // Starting over is cheap: what is still shown is drawn again on its next frame.
    Clear();
    if (!_packer.Insert(key.width, key.height, slot)) return false;
  }
  _entries.push_back({key, slot.x, slot.y});
  ++_builds;
  out = {_page, slot.x, slot.y, true};
  return true;
}

}  // namespace engine
