/*
 * Packs many pictures into a few SDL textures so that quads can share them. Add finds room on a
 * shared page, opens a new page, or, at the page limit, resets them all and starts refilling;
 * Upload then writes the pixels and Add returns texture coordinates. Entries carry the generation
 * they were made in, and Reset raises it, so older entries can be recognised as stale.
 */
#include "engine/render/texture_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace engine {

namespace {
constexpr int kWhiteSize = 4;
}

// Rectangles go left to right on horizontal shelves stacked from y = 0. Space is never freed
// singly, only by Reset.
bool ShelfPacker::Insert(int width, int height, AtlasRect& out) {
  if (width <= 0 || height <= 0 || width > _width || height > _height) return false;
  // Best fit: the shelf that wastes the least height among those with room left.
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    if (shelf.height >= height && _width - shelf.used >= width && (best == nullptr || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  // A shelf over twice the needed height is passed over while a new one still fits: height 10
  // avoids a shelf of 24 but takes one of 20. With no rows left, the tall shelf is used after all.
  if (best == nullptr || best->height > height * 2) {
    if (_top + height <= _height) {
      _shelves.push_back({_top, height, 0});
      _top += height;
      // Taken after push_back, which may move the shelves and leave older pointers dangling.
      best = &_shelves.back();
    } else if (best == nullptr) {
      return false;
    }
  }
  out = {best->used, best->y, width, height};
  best->used += width;
  return true;
}

void ShelfPacker::Reset() {
  _top = 0;
  _shelves.clear();
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, FilterMode filter) : _renderer(renderer), _filter(filter) {}

// Must run while the renderer is alive, since SDL destroys a renderer's textures along with it.
TextureAtlas::~TextureAtlas() {
  for (Page& p : _pages) {
    if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  }
}

int TextureAtlas::NewPage(int width, int height, bool dedicated) {
  SDL_Texture* texture = SDL_CreateTexture(_renderer, kPageFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    Log::Error("Could not create a {0}×{1} texture: {2}", width, height, SDL_GetError());
    return -1;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  Page page;
  page.texture = texture;
  page.width = width;
  page.height = height;
  page.packer = ShelfPacker(width, height);
  page.dedicated = dedicated;
  // The white block for plain-colour quads sits at the top-left of every page.
  AtlasRect white;
  if (page.packer.Insert(kWhiteSize, kWhiteSize, white)) {
    uint8_t pixels[kWhiteSize * kWhiteSize * 4];
    std::memset(pixels, 255, sizeof pixels);
    SDL_Rect r{white.x, white.y, kWhiteSize, kWhiteSize};
    SDL_UpdateTexture(texture, &r, pixels, kWhiteSize * 4);
  }
  _pages.push_back(std::move(page));
  return static_cast<int>(_pages.size()) - 1;
}

// Aims at the middle of the white block, 2 texels in, so linear filtering blends only white
// texels.
float TextureAtlas::whiteU(int page) const {
  return (kWhiteSize * 0.5f) / static_cast<float>(_pages[static_cast<size_t>(page)].width);
}

float TextureAtlas::whiteV(int page) const {
  return (kWhiteSize * 0.5f) / static_cast<float>(_pages[static_cast<size_t>(page)].height);
}

void TextureAtlas::Reset() {
  // Dedicated pages go away; shared pages are kept and refilled from scratch.
  for (Page& p : _pages) {
    // Destroyed before the erase below, which drops the last pointers to these textures.
    if (p.dedicated && p.texture != nullptr) SDL_DestroyTexture(p.texture);
  }
  std::erase_if(_pages, [](const Page& p) { return p.dedicated; });
  for (Page& p : _pages) {
    p.packer.Reset();
    AtlasRect white;
    // An empty packer hands out the same top-left slot as in NewPage, where the white pixels still
    // are, so nothing is uploaded again.
    p.packer.Insert(kWhiteSize, kWhiteSize, white);
  }
  ++_generation;
}

bool TextureAtlas::Upload(Page& page, const AtlasRect& slot, const uint8_t* rgba, int pitch, int width, int height) {
  // Copy with a 1-pixel ring repeating the edges.
  const int w = width + 2, h = height + 2;
  // The ring keeps linear filtering at a picture's edge from blending in its neighbour on the
  // page.
  _scratch.resize(static_cast<size_t>(w) * h * 4);
  // Pages hold B, G, R, A bytes (ARGB8888): see kPageFormat.
  auto swizzle = [](uint8_t* dst, const uint8_t* src) {
    dst[0] = src[2];
    dst[1] = src[1];
    dst[2] = src[0];
    dst[3] = src[3];
  };
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the first and last rows: for height 3, y = 0 to 4 reads rows 0, 0, 1, 2, 2.
    int sy = std::clamp(y - 1, 0, height - 1);
    const uint8_t* src = rgba + static_cast<size_t>(sy) * pitch;
    uint8_t* dst = &_scratch[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < width; ++x) swizzle(dst + static_cast<size_t>(x + 1) * 4, src + static_cast<size_t>(x) * 4);
    swizzle(dst, src);
    swizzle(dst + static_cast<size_t>(w - 1) * 4, src + static_cast<size_t>(width - 1) * 4);
  }
  SDL_Rect r{slot.x, slot.y, w, h};
  if (SDL_UpdateTexture(page.texture, &r, _scratch.data(), w * 4) != 0) {
    Log::Error("Could not upload a picture to the texture atlas: {0}", SDL_GetError());
    return false;
  }
  ++_uploads;
  return true;
}

bool TextureAtlas::Add(const uint8_t* rgba, int pitch, int width, int height, AtlasEntry& out,
                       void (*beforeReset)(void*), void* context) {
  if (width <= 0 || height <= 0) return false;
  const int w = width + 2, h = height + 2;
  int pageIndex = -1;
  AtlasRect slot;
  if (w > kPageSize || h > kPageSize) {
    // A picture larger than a page gets a page of its own, below its white block.
    pageIndex = NewPage(w, h + kWhiteSize, true);
    if (pageIndex < 0 || !_pages[static_cast<size_t>(pageIndex)].packer.Insert(w, h, slot)) return false;
  } else {
    for (size_t i = 0; i < _pages.size() && pageIndex < 0; ++i) {
      if (!_pages[i].dedicated && _pages[i].packer.Insert(w, h, slot)) pageIndex = static_cast<int>(i);
    }
    if (pageIndex < 0) {
      int shared =
          static_cast<int>(std::count_if(_pages.begin(), _pages.end(), [](const Page& p) { return !p.dedicated; }));
      if (shared >= kMaxPages) {
        // Runs while earlier entries still match their pixels. After the reset their slots are
        // handed out again, so anything still waiting to be drawn from them has to be drawn here.
        if (beforeReset != nullptr) beforeReset(context);
        Reset();
        for (size_t i = 0; i < _pages.size() && pageIndex < 0; ++i) {
          if (!_pages[i].dedicated && _pages[i].packer.Insert(w, h, slot)) pageIndex = static_cast<int>(i);
        }
      } else {
        // Only the first shared page may be small, and only if this picture fits it; later ones
        // get the full size.
        const int size = shared == 0 && w <= kFirstPageSize && h <= kFirstPageSize ? kFirstPageSize : kPageSize;
        pageIndex = NewPage(size, size, false);
        if (pageIndex < 0 || !_pages[static_cast<size_t>(pageIndex)].packer.Insert(w, h, slot)) return false;
      }
    }
    if (pageIndex < 0) return false;
  }
  // The reference is taken only now, because NewPage and Reset can both move the elements of
  // _pages.
  Page& page = _pages[static_cast<size_t>(pageIndex)];
  // `out` is written only after a successful upload, so a failed Add leaves it unchanged.
  if (!Upload(page, slot, rgba, pitch, width, height)) return false;
  const auto pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
  out.page = pageIndex;
  // The extra 1 steps over the ring: a 16-wide picture in a slot at x = 4 of a 256-wide page runs
  // from 5/256 to 21/256.
  out.u0 = static_cast<float>(slot.x + 1) / pw;
  out.v0 = static_cast<float>(slot.y + 1) / ph;
  out.u1 = static_cast<float>(slot.x + 1 + width) / pw;
  out.v1 = static_cast<float>(slot.y + 1 + height) / ph;
  out.generation = _generation;
  // `opaque` means every alpha is 255, and `softAlpha` that some lie strictly between 0 and 255; a
  // picture with only 0 and 255 is neither. The scan can stop at the first soft pixel, which has
  // already cleared `opaque`.
  out.opaque = true;
  out.softAlpha = false;
  for (int y = 0; y < height && !out.softAlpha; ++y) {
    const uint8_t* row = rgba + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      const uint8_t a = row[x * 4 + 3];
      out.opaque = out.opaque && a == 255;
      if (a != 0 && a != 255) {
        out.softAlpha = true;
        break;
      }
    }
  }
  return true;
}

}  // namespace engine
