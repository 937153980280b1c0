/*
 * Compares each walk's fingerprints with the cached prefix and with the previous walk, to decide
 * what may be skipped and what is worth keeping. A walk is Begin, Next once per item in draw
 * order, then End; after Restart or a false End the caller begins again, and since the cache is
 * invalid by then, the second walk skips nothing. The previous list and the stability counts
 * change only in an End that succeeds.
 */
#include "engine/render/picture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/render/texture_atlas.h"

namespace engine {

PictureCache::PictureCache(SDL_Renderer* renderer, SDL_Texture* picture, int width, int height)
    : _renderer(renderer), _picture(picture), _width(width), _height(height) {
  _hashes.reserve(4096);
  _frame.reserve(4096);
  _last.reserve(4096);
  _sameFor.reserve(4096);
}

PictureCache::~PictureCache() {
  if (_texture != nullptr) SDL_DestroyTexture(_texture);
}

void PictureCache::Invalidate() {
  _valid = false;
  _hashes.clear();
}

void PictureCache::Begin() {
  _frame.clear();
  _restoredItems = 0;
  _skipping = _valid && !_hashes.empty();
  _snapshotTaken = false;
  _sameSoFar = true;
  _stableSoFar = true;
}

PictureCache::Step PictureCache::Next(uint64_t hash, void (*flush)(void*), void* context) {
  const size_t i = _frame.size();
  _frame.push_back(hash);
  const bool same = _sameSoFar && i < _last.size() && _last[i] == hash;
  _sameSoFar = same;
  // With kStableFrames at 3, an item first seen in walk 1 counts 1 in walk 2 and turns stable in
  // walk 4, provided everything before it matched too.
  const int sameFor = same && i < _sameFor.size() ? _sameFor[i] + 1 : 0;
  const bool stable = sameFor >= kStableFrames;
  if (_skipping) {
    if (i < _hashes.size()) {
      if (_hashes[i] == hash) {
        _stableSoFar = _stableSoFar && stable;
        return Step::Skip;
      }
      Invalidate();
      _skipping = false;
      return Step::Restart;
    }
    // First item past the cached prefix: the copy overwrites the whole picture, so it must land
    // before this item is drawn.
    flush(context);
    Restore();
    _skipping = false;
  }
  // This item ends the stable run, so after the flush the picture holds exactly items 0 to i - 1.
  // A run no longer than the cached one is not worth another copy.
  if (!_snapshotTaken && _stableSoFar && !stable && i >= kMinItems && i > cachedItems()) {
    flush(context);
    Snapshot(i);
  }
  _stableSoFar = _stableSoFar && stable;
  return Step::Draw;
}

bool PictureCache::End(void (*flush)(void*), void* context) {
  const size_t n = _frame.size();
  if (_skipping) {
    _skipping = false;
    if (n != _hashes.size()) {
      Invalidate();
      return false;
    }
    flush(context);
    Restore();
  }
  if (!_snapshotTaken && _stableSoFar && n >= kMinItems && n > cachedItems()) {
    flush(context);
    Snapshot(n);
  }
  // How long each item has stayed the same, for the next walk.
  _sameFor.resize(n, 0);
  bool same = true;
  for (size_t i = 0; i < n; ++i) {
    same = same && i < _last.size() && _last[i] == _frame[i];
    // Capped at 255 so the byte cannot wrap to 0 and make a long-still item look new.
    _sameFor[i] = same ? static_cast<uint8_t>(std::min(_sameFor[i] + 1, 255)) : 0;
  }
  _last.swap(_frame);
  return true;
}

bool PictureCache::Snapshot(size_t items) {
  _snapshotTaken = true;
  if (_texture == nullptr) {
    if (_failed) return false;
    _texture = SDL_CreateTexture(_renderer, kPageFormat, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (_texture == nullptr) {
      // Not fatal: every frame is drawn in full.
      Log::Warning("Could not create the picture cache: {0}", SDL_GetError());
      _failed = true;
      return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(_renderer, _texture);
  SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
  SDL_SetRenderTarget(_renderer, _picture);
  _hashes.assign(_frame.begin(), _frame.begin() + static_cast<std::ptrdiff_t>(items));
  _valid = true;
  ++_snapshots;
  return true;
}

void PictureCache::Restore() {
  SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
  _restoredItems = _hashes.size();
  ++_restores;
}

}  // namespace engine
