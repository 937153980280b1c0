#pragma once
// Unevenly scaled quads (a 16-texel heart drawn 60 pixels wide, a monster at 4.9×) must stay
// triangles on SDL's software renderer: its scaled copies pick other texels. Triangles cost about
// 20 ns a pixel, so each such quad is drawn once, by the same triangles, into a slot of a cache
// page, and copied from there one to one (a blitter copy) for as long as it looks the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// What decides an untinted quad's pixels: its source page (and the atlas generation that filled
// it), its four corners relative to the top-left pixel it covers, and the size it covers.
struct ScaledQuadKey {
  const SDL_Texture* texture = nullptr;
  uint32_t generation = 0;
  int width = 0, height = 0;
  float x[4]{}, y[4]{}, u[4]{}, v[4]{};

  bool operator==(const ScaledQuadKey&) const = default;
};

class ScaledQuadCache {
 public:
  static constexpr int kPageSize = 1024;
  // Larger quads are rare and would crowd the page out: they stay triangles.
  static constexpr int kMaxSide = 512;
  static constexpr size_t kMaxEntries = 1024;

  explicit ScaledQuadCache(SDL_Renderer* renderer);
  ~ScaledQuadCache();
  ScaledQuadCache(const ScaledQuadCache&) = delete;
  ScaledQuadCache& operator=(const ScaledQuadCache&) = delete;

  struct Slot {
    SDL_Texture* page = nullptr;
    int x = 0, y = 0;
    bool fresh = false;  // just made: the caller draws the quad into it before copying
  };
  // Called before each frame. When the last frame found the page full, the cache starts over if
  // it holds pictures that frame did not use; when it used them all, the page keeps them and the
  // quads that do not fit stay triangles (starting over every frame would cost more).
  void BeginFrame();
  // The slot holding `key`'s picture, or a new one for it. False when the quad is too large, the
  // page is full or could not be made.
  bool Find(const ScaledQuadKey& key, Slot& out);
  // Forgets the picture of `key` (it could not be drawn).
  void Forget(const ScaledQuadKey& key);
  // Forgets every picture (the page's contents are lost after a renderer reset).
  void Clear();
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    ScaledQuadKey key;
    int x = 0, y = 0;
    uint32_t usedInFrame = 0;
  };
  static constexpr size_t kTableSize = kMaxEntries * 2;          // open addressing, at most half full
  size_t Lookup(const ScaledQuadKey& key, uint64_t hash) const;  // the table slot of key, or the empty one for it
  static uint64_t Hash(const ScaledQuadKey& key);
  void Rebuild();

  SDL_Renderer* _renderer;
  SDL_Texture* _page = nullptr;
  bool _pageFailed = false;
  ShelfPacker _packer{kPageSize, kPageSize};
  std::vector<Entry> _entries;
  std::vector<int32_t> _table;  // entry index, -1 when empty
  uint32_t _frame = 1;
  bool _overflowed = false;
};

}  // namespace engine
