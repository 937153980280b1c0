#pragma once
// GPU texture pages that many small pictures share, so that draws of different sprites batch
// into one call. Pages are 2048² and filled shelf by shelf; every picture gets a 1-pixel ring
// that repeats its edge pixels, so filtering never bleeds a neighbour in. Every page starts
// with a small white block used by plain-colour quads.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Shelf packing in a fixed rectangle.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : _width(width), _height(height) {}
  // Finds room for width × height; false when the page is full.
  bool Insert(int width, int height, AtlasRect& out);
  void Reset();

 private:
  struct Shelf {
    int y, height, used;
  };
  int _width, _height;
  int _top = 0;
  std::vector<Shelf> _shelves;
};

// Where a picture sits: its page and its uv rectangle in it (u0, v0 top-left, u1, v1
// bottom-right, in the page's top-down texture space).
struct AtlasEntry {
  int page = -1;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  uint32_t generation = 0;
  bool opaque = false;     // every pixel fully opaque
  bool softAlpha = false;  // some pixel neither opaque nor fully transparent
};

// The pixel format of atlas pages and of the picture. SDL's software renderer has its fast blend,
// modulation and fill paths for ARGB8888 (twice as fast as for RGBA bytes), and a window's
// surface (XRGB8888) takes it without swapping channels.
inline constexpr uint32_t kPageFormat = 0x16362004u;  // SDL_PIXELFORMAT_ARGB8888

class TextureAtlas {
 public:
  static constexpr int kPageSize = 2048;
  // The first shared page is smaller: a screen's pictures and glyphs fit in a quarter of a full
  // page, and a full page costs 16 MB of memory with the software renderer.
  static constexpr int kFirstPageSize = 1024;
  static constexpr int kMaxPages = 4;

  TextureAtlas(SDL_Renderer* renderer, FilterMode filter);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Uploads RGBA pixels (top row first, `pitch` bytes per row). When every page is full the
  // atlas starts over (its generation changes: entries of older generations are stale and must
  // be uploaded again); `beforeReset` runs first so pending draws can be flushed.
  bool Add(const uint8_t* rgba, int pitch, int width, int height, AtlasEntry& out, void (*beforeReset)(void*),
           void* context);
  SDL_Texture* page(int index) const { return _pages[static_cast<size_t>(index)].texture; }
  int pageCount() const { return static_cast<int>(_pages.size()); }
  // Uv of the middle of the white block (the same in every page).
  float whiteU(int page) const;
  float whiteV(int page) const;
  int pageWidth(int page) const { return _pages[static_cast<size_t>(page)].width; }
  int pageHeight(int page) const { return _pages[static_cast<size_t>(page)].height; }
  // Size of one texel of the page in uv units.
  float texelU(int page) const { return 1.0f / static_cast<float>(_pages[static_cast<size_t>(page)].width); }
  float texelV(int page) const { return 1.0f / static_cast<float>(_pages[static_cast<size_t>(page)].height); }
  uint32_t generation() const { return _generation; }
  int uploads() const { return _uploads; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    ShelfPacker packer{kPageSize, kPageSize};
    int width = kPageSize, height = kPageSize;
    bool dedicated = false;  // holds one picture larger than a page
  };
  int NewPage(int width, int height, bool dedicated);
  void Reset();
  bool Upload(Page& page, const AtlasRect& slot, const uint8_t* rgba, int pitch, int width, int height);

  SDL_Renderer* _renderer;
  FilterMode _filter;
  std::vector<Page> _pages;
  std::vector<uint8_t> _scratch;
  uint32_t _generation = 1;
  int _uploads = 0;
};

}  // namespace engine
