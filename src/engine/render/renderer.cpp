#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/redraw.h"
#include "engine/render/blit_quads.h"
#include "engine/render/draw_hash.h"
#include "engine/render/font.h"
#include "engine/render/picture_cache.h"
#include "engine/render/scaled_quad_cache.h"
#include "engine/render/screen_fade.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/world_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

LetterboxRect ComputeLetterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
  const auto ww = static_cast<float>(windowWidth), wh = static_cast<float>(windowHeight);
  const float scale = std::min(ww / static_cast<float>(pictureWidth), wh / static_cast<float>(pictureHeight));
  // Whole pixels, so the bars are even and the picture is not blurred by a half-pixel offset.
  const float w = std::round(static_cast<float>(pictureWidth) * scale);
  const float h = std::round(static_cast<float>(pictureHeight) * scale);
  return {std::floor((ww - w) * 0.5f), std::floor((wh - h) * 0.5f), w, h};
}

namespace {

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Glyphs are rasterised at the size they are drawn, so point sampling keeps them crisp; sharing
// the pages of pixel art lets texts and pictures of the UI batch together.
constexpr FilterMode kGlyphFilter = FilterMode::Point;

struct GlyphEntry {
  AtlasEntry atlas;
  float left = 0, top = 0;  // offsets of the bitmap from the pen, in pixels (y up)
  float width = 0, height = 0;
  bool blank = false;
};

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

constexpr SDL_Color kNoModulation{255, 255, 255, 255};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// SDL hands larger rectangle lists through a heap copy.
constexpr size_t kMaxFillsPerCall = 7;

// Whether the list is made of quads as VertexList::AddQuad lays them out.
bool IsQuadLayout(const VertexList& list) {
  const auto& indices = list.indices();
  const size_t quads = list.vertices().size() / 4;
  if (quads * 4 != list.vertices().size() || indices.size() != quads * 6) return false;
  for (size_t q = 0; q < quads; ++q) {
    const int first = static_cast<int>(q * 4);
    for (int k = 0; k < 6; ++k) {
      if (indices[q * 6 + static_cast<size_t>(k)] != first + kQuadIndices[k]) return false;
    }
  }
  return true;
}

bool TruncatesLikeFloor(float v) { return v >= 0 || v == std::trunc(v); }

// Kinds of draw items, for their fingerprints.
constexpr uint8_t kClearItem = 1, kWorldItem = 2, kFadeItem = 3, kGraphicItem = 4, kTextItem = 5;

uint64_t GlyphKey(const Font& font, char32_t c) {
  return (static_cast<uint64_t>(font.face()) << 56) | (static_cast<uint64_t>(font.pixelSize()) << 32) | c;
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* target = nullptr;
  int width = 0, height = 0;
  std::unique_ptr<TextureAtlas> atlases[2];  // by FilterMode
  std::unordered_map<uint64_t, AtlasEntry> sprites;
  std::unordered_map<uint64_t, GlyphEntry> glyphs;

  // The batch being built: submissions on one texture page.
  std::vector<SDL_Vertex> batchVertices;
  std::vector<int> batchIndices;
  SDL_Texture* batchTexture = nullptr;
  const TextureAtlas* batchAtlas = nullptr;
  float batchWhiteU = 0, batchWhiteV = 0;
  float batchTexelU = 0, batchTexelV = 0;
  int batchPageWidth = 0, batchPageHeight = 0;
  bool batchUsed = false;

  // SDL's software renderer: texel widening for its triangles, and quads that a fill or a copy
  // draws identically go through its blitters instead (in submission order).
  bool software = false;
  bool blitQuads = true;
  std::vector<SDL_Vertex> incoming;   // the submission being placed
  std::vector<SDL_Vertex> separated;  // textured meshes on the software renderer: one vertex set per triangle
  std::vector<int> separatedIndices;
  std::unique_ptr<ScaledQuadCache> scaledQuads;
  std::unique_ptr<PictureCache> pictureCache;
  bool usePictureCache = true;
  SDL_BlendMode scaledQuadsBlend = SDL_BLENDMODE_BLEND;  // set on the cache's page
  SDL_Color scaledQuadsModulation = kNoModulation;
  std::vector<SDL_Rect> pendingFills;  // consecutive fills of one colour
  SDL_Color fillColor{};
  SDL_Color copyModulation = kNoModulation;  // set on batchTexture for the current run of copies
  SDL_BlendMode copyBlend = SDL_BLENDMODE_BLEND;

  VertexList scratch;
  std::vector<Camera*> cameras;
  std::vector<WorldRenderer*> world;
  std::vector<Graphic*> graphics;

  uint64_t drawnVersion = 0;
  // Set by the event watch: SDL lost what the render targets (1) or every texture (2) held.
  std::atomic<int> lost{0};
  RenderStats stats;
  int uploadsBefore = 0;

  TextureAtlas& Atlas(FilterMode f) {
    auto& a = atlases[static_cast<int>(f)];
    // The software renderer's triangles sample the nearest texel whatever the texture's mode;
    // its scaled copies must do the same.
    if (!a) a = std::make_unique<TextureAtlas>(sdl, software ? FilterMode::Point : f);
    return *a;
  }

  int Uploads() const {
    int n = 0;
    for (const auto& a : atlases) {
      if (a) n += a->uploads();
    }
    return n;
  }

  template <class V>
  void NoteGrowth(const V& v, size_t before) {
    if (v.capacity() != before) ++stats.growths;
  }

  // Ends the batch: everything pending goes to SDL.
  void Flush() {
    FlushTriangles();
    FlushFills();
    EndCopies();
    if (batchUsed) ++stats.drawCalls;
    batchUsed = false;
  }

  void FlushTriangles() {
    if (batchIndices.empty()) return;
    SDL_RenderGeometry(sdl, batchTexture, batchVertices.data(), static_cast<int>(batchVertices.size()),
                       batchIndices.data(), static_cast<int>(batchIndices.size()));
    ++stats.geometryCalls;
    batchVertices.clear();
    batchIndices.clear();
  }

  void FlushFills() {
    if (pendingFills.empty()) return;
    const bool opaque = fillColor.a == 255;
    SDL_SetRenderDrawColor(sdl, fillColor.r, fillColor.g, fillColor.b, fillColor.a);
    if (!opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderFillRects(sdl, pendingFills.data(), static_cast<int>(pendingFills.size()));
    if (!opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    ++stats.fillCalls;
    pendingFills.clear();
  }

  // Copies modulate the page (and copy opaque pictures without blending); triangles and other
  // runs expect it as it was.
  void EndCopies() {
    if (!SameColor(copyModulation, kNoModulation)) {
      SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
      SDL_SetTextureAlphaMod(batchTexture, 255);
      copyModulation = kNoModulation;
    }
    if (copyBlend != SDL_BLENDMODE_BLEND) {
      SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
      copyBlend = SDL_BLENDMODE_BLEND;
    }
  }

  void AppendTriangles(const SDL_Vertex* vertices, size_t count, const int* indices, size_t indexCount) {
    FlushFills();
    EndCopies();
    const size_t vCap = batchVertices.capacity(), iCap = batchIndices.capacity();
    const int base = static_cast<int>(batchVertices.size());
    batchVertices.insert(batchVertices.end(), vertices, vertices + count);
    for (size_t i = 0; i < indexCount; ++i) batchIndices.push_back(base + indices[i]);
    NoteGrowth(batchVertices, vCap);
    NoteGrowth(batchIndices, iCap);
  }

  // One quad on the software renderer: a fill or a copy when that draws the same pixels.
  // `opaque`: the quad's picture has no transparent pixel; `soft`: it may have half-transparent ones.
  void PlaceQuad(const SDL_Vertex* v, bool plain, bool opaque, bool soft) {
    const BlitQuad quad = ClassifyQuad(v, plain, batchPageWidth, batchPageHeight, width, height);
    switch (quad.kind) {
      case BlitQuad::Kind::Nothing:
        return;
      case BlitQuad::Kind::Triangles:
        AppendTriangles(v, 4, kQuadIndices, 6);
        return;
      case BlitQuad::Kind::ScaledTriangles:
        // SDL's untinted alpha blitter rounds half-transparent texels unlike the triangles; its
        // tinted one does not.
        if ((soft && SameColor(quad.color, kNoModulation)) || !CopyScaledQuad(v, quad.dst, opaque)) {
          AppendTriangles(v, 4, kQuadIndices, 6);
        }
        return;
      case BlitQuad::Kind::Fill: {
        FlushTriangles();
        if (!pendingFills.empty() && (!SameColor(fillColor, quad.color) || pendingFills.size() >= kMaxFillsPerCall)) {
          FlushFills();
        }
        fillColor = quad.color;
        const size_t cap = pendingFills.capacity();
        pendingFills.push_back(quad.dst);
        NoteGrowth(pendingFills, cap);
        return;
      }
      case BlitQuad::Kind::Copy:
        FlushTriangles();
        FlushFills();
        if (!SameColor(copyModulation, quad.color)) {
          SDL_SetTextureColorMod(batchTexture, quad.color.r, quad.color.g, quad.color.b);
          SDL_SetTextureAlphaMod(batchTexture, quad.color.a);
          copyModulation = quad.color;
        }
        // Blending an opaque texel over anything gives the texel: a plain copy (SDL's memcpy
        // and stretch paths) lays down the same pixels much faster.
        if (const SDL_BlendMode blend = opaque && quad.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            blend != copyBlend) {
          SDL_SetTextureBlendMode(batchTexture, blend);
          copyBlend = blend;
        }
        SDL_RenderCopy(sdl, batchTexture, &quad.src, &quad.dst);
        ++stats.copyCalls;
        return;
    }
  }

  // An unevenly scaled quad: its triangles are drawn once, untinted, into the cache (moved by
  // whole pixels, so they cover and sample exactly as they would in the picture) and copied one
  // to one from there under the quad's colour, which blends as a tinted copy of the atlas does.
  // False when it must be drawn as triangles after all.
  bool CopyScaledQuad(const SDL_Vertex* v, const SDL_Rect& dst, bool opaque) {
    ScaledQuadKey key;
    key.texture = batchTexture;
    key.generation = batchAtlas != nullptr ? batchAtlas->generation() : 0;
    key.width = dst.w;
    key.height = dst.h;
    const auto dx = static_cast<float>(dst.x), dy = static_cast<float>(dst.y);
    for (int k = 0; k < 4; ++k) {
      key.x[k] = v[k].position.x - dx;
      key.y[k] = v[k].position.y - dy;
      // Only a move that loses no bit keeps the triangles' pixels; and SDL truncates positions
      // towards zero, so a fraction left of or above the picture would land a pixel off.
      if (key.x[k] + dx != v[k].position.x || key.y[k] + dy != v[k].position.y ||
          !TruncatesLikeFloor(v[k].position.x) || !TruncatesLikeFloor(v[k].position.y)) {
        return false;
      }
      key.u[k] = v[k].tex_coord.x;
      key.v[k] = v[k].tex_coord.y;
    }
    if (!scaledQuads) scaledQuads = std::make_unique<ScaledQuadCache>(sdl);
    ScaledQuadCache::Slot slot;
    if (!scaledQuads->Find(key, slot)) return false;
    FlushTriangles();
    FlushFills();
    if (slot.fresh && !DrawIntoSlot(v, key, slot)) return false;
    const SDL_Color color = v[0].color;
    if (!SameColor(color, scaledQuadsModulation)) {
      SDL_SetTextureColorMod(slot.page, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(slot.page, color.a);
      scaledQuadsModulation = color;
    }
    const SDL_BlendMode blend = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != scaledQuadsBlend) {
      SDL_SetTextureBlendMode(slot.page, blend);
      scaledQuadsBlend = blend;
    }
    const SDL_Rect src{slot.x, slot.y, dst.w, dst.h};
    SDL_RenderCopy(sdl, slot.page, &src, &dst);
    ++stats.copyCalls;
    return true;
  }

  bool DrawIntoSlot(const SDL_Vertex* v, const ScaledQuadKey& key, const ScaledQuadCache::Slot& slot) {
    const auto sx = static_cast<float>(slot.x), sy = static_cast<float>(slot.y);
    SDL_Vertex moved[4];
    for (int k = 0; k < 4; ++k) {
      moved[k] = v[k];
      moved[k].position = {key.x[k] + sx, key.y[k] + sy};
      moved[k].color = kNoModulation;
      if (moved[k].position.x - sx != key.x[k] || moved[k].position.y - sy != key.y[k]) {
        scaledQuads->Forget(key);
        return false;
      }
    }
    EndCopies();
    SDL_SetRenderTarget(sdl, slot.page);
    const SDL_Rect area{slot.x, slot.y, key.width, key.height};
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(sdl, &area);
    // Unblended, the slot keeps the texels themselves.
    SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(sdl, batchTexture, moved, 4, kQuadIndices, 6);
    SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(sdl, target);
    ++stats.geometryCalls;
    return true;
  }

  static void FlushThunk(void* self) { static_cast<Impl*>(self)->Flush(); }

  void UseTexture(TextureAtlas& atlas, int page) {
    SDL_Texture* t = atlas.page(page);
    if (t == batchTexture) return;
    Flush();
    batchTexture = t;
    batchAtlas = &atlas;
    batchWhiteU = atlas.whiteU(page);
    batchWhiteV = atlas.whiteV(page);
    batchTexelU = atlas.texelU(page);
    batchTexelV = atlas.texelV(page);
    batchPageWidth = atlas.pageWidth(page);
    batchPageHeight = atlas.pageHeight(page);
  }

  // Plain-colour triangles use the white block of whatever page is current.
  void UseAnyTexture() {
    if (batchTexture != nullptr) return;
    TextureAtlas& a = Atlas(FilterMode::Point);
    if (a.pageCount() == 0) {
      // The first upload creates the first page; a 1×1 white picture costs nothing.
      const uint8_t white[4] = {255, 255, 255, 255};
      AtlasEntry e;
      if (!a.Add(white, 4, 1, 1, e, &FlushThunk, this)) return;
    }
    UseTexture(a, 0);
  }

  const AtlasEntry* SpriteEntry(const Sprite& sprite) {
    TextureAtlas& atlas = Atlas(sprite.filter());
    auto it = sprites.find(sprite.id());
    if (it != sprites.end() && it->second.generation == atlas.generation()) return &it->second;
    const Image& image = sprite.image();
    Rect r = sprite.rect();
    const int x = static_cast<int>(r.x), w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    const int topRow = image.height() - static_cast<int>(r.y) - h;
    const int pitch = image.width() * 4;
    AtlasEntry entry;
    if (w <= 0 || h <= 0 ||
        !atlas.Add(image.rgba().data() + static_cast<size_t>(topRow) * pitch + static_cast<size_t>(x) * 4, pitch, w, h,
                   entry, &FlushThunk, this)) {
      return nullptr;
    }
    if (it == sprites.end()) {
      ++stats.growths;
      it = sprites.emplace(sprite.id(), entry).first;
    } else {
      it->second = entry;
    }
    return &it->second;
  }

  const GlyphEntry* Glyph(const Font& font, char32_t c) {
    TextureAtlas& atlas = Atlas(kGlyphFilter);
    const uint64_t key = GlyphKey(font, c);
    auto it = glyphs.find(key);
    if (it != glyphs.end() && (it->second.blank || it->second.atlas.generation == atlas.generation())) {
      return &it->second;
    }
    GlyphEntry entry = Rasterize(font, c, atlas);
    if (it == glyphs.end()) {
      ++stats.growths;
      it = glyphs.emplace(key, entry).first;
    } else {
      it->second = entry;
    }
    return &it->second;
  }

  GlyphEntry Rasterize(const Font& font, char32_t c, TextureAtlas& atlas) {
    GlyphEntry entry;
    entry.blank = true;
    auto* ttf = static_cast<TTF_Font*>(font.handle());
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(ttf, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (raw == nullptr) return entry;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) return entry;
    SDL_LockSurface(s);
    // Trim to the inked pixels.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        if (row[x * 4 + 3] != 0) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
      }
    }
    if (x1 >= x0 && y1 >= y0) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      const auto* first =
          static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y0) * s->pitch + static_cast<size_t>(x0) * 4;
      if (atlas.Add(first, s->pitch, w, h, entry.atlas, &FlushThunk, this)) {
        // The rendered surface puts the pen at x = -minx when the glyph reaches left of it,
        // and the baseline at the font's ascent.
        const int penX = minx < 0 ? -minx : 0;
        entry.left = static_cast<float>(x0 - penX);
        entry.top = font.ascent() - static_cast<float>(y0);
        entry.width = static_cast<float>(w);
        entry.height = static_cast<float>(h);
        entry.blank = false;
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return entry;
  }

  // Adds the list to the batch, transformed to picture pixels; uvs are remapped into `entry` or,
  // without one, point at the white block.
  void Submit(const VertexList& list, const Affine2D& toPicture, const AtlasEntry* entry) {
    if (list.empty()) return;
    const size_t cap = incoming.capacity();
    incoming.clear();
    bool uvsInside = true;  // only the entry's own texels are sampled
    for (const DrawVertex& v : list.vertices()) {
      uvsInside = uvsInside && v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
      Vec3 p = toPicture.Apply({v.position.x, v.position.y, 0});
      SDL_Vertex out;
      out.position = {p.x, p.y};
      out.color = ToSdl(v.color);
      if (entry != nullptr) {
        out.tex_coord = {entry->u0 + v.uv.x * (entry->u1 - entry->u0), entry->v1 - v.uv.y * (entry->v1 - entry->v0)};
      } else {
        out.tex_coord = {batchWhiteU, batchWhiteV};
      }
      incoming.push_back(out);
    }
    NoteGrowth(incoming, cap);
    stats.vertices += static_cast<int>(list.vertices().size());
    stats.triangles += static_cast<int>(list.indices().size() / 3);
    batchUsed = true;
    const bool quads = software && IsQuadLayout(list);
    if (quads && entry != nullptr) WidenQuadTexels();
    if (quads && blitQuads) {
      const bool opaque = entry != nullptr && entry->opaque && uvsInside;
      const bool soft = entry == nullptr || entry->softAlpha || !uvsInside;
      for (size_t q = 0; q < incoming.size(); q += 4) PlaceQuad(&incoming[q], entry == nullptr, opaque, soft);
    } else if (software && entry != nullptr && !quads) {
      AppendWidenedTriangles(list.indices());
    } else {
      AppendTriangles(incoming.data(), incoming.size(), list.indices().data(), list.indices().size());
    }
  }

  // The same sampling fault for any other textured triangles (meshes): each triangle's texel box
  // is stretched by one texel towards its far sides, about its near ones. Triangles may share
  // vertices, so each gets its own copies first.
  void AppendWidenedTriangles(const std::vector<int>& indices) {
    const size_t vCap = separated.capacity(), iCap = separatedIndices.capacity();
    separated.clear();
    separatedIndices.clear();
    const int count = static_cast<int>(incoming.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      SDL_Vertex v[3];
      bool valid = true;
      for (int k = 0; k < 3; ++k) {
        const int index = indices[t + static_cast<size_t>(k)];
        valid = valid && index >= 0 && index < count;
        if (valid) v[k] = incoming[static_cast<size_t>(index)];
      }
      if (!valid) continue;
      float minU = v[0].tex_coord.x, maxU = minU, minV = v[0].tex_coord.y, maxV = minV;
      for (int k = 1; k < 3; ++k) {
        minU = std::min(minU, v[k].tex_coord.x);
        maxU = std::max(maxU, v[k].tex_coord.x);
        minV = std::min(minV, v[k].tex_coord.y);
        maxV = std::max(maxV, v[k].tex_coord.y);
      }
      const float su = maxU > minU ? (maxU - minU + batchTexelU) / (maxU - minU) : 1;
      const float sv = maxV > minV ? (maxV - minV + batchTexelV) / (maxV - minV) : 1;
      for (int k = 0; k < 3; ++k) {
        v[k].tex_coord.x = minU + (v[k].tex_coord.x - minU) * su;
        v[k].tex_coord.y = minV + (v[k].tex_coord.y - minV) * sv;
        separatedIndices.push_back(static_cast<int>(separated.size()));
        separated.push_back(v[k]);
      }
    }
    NoteGrowth(separated, vCap);
    NoteGrowth(separatedIndices, iCap);
    AppendTriangles(separated.data(), separated.size(), separatedIndices.data(), separatedIndices.size());
  }

  // SDL's software renderer samples a textured triangle from the lowest to the highest texel
  // coordinate inclusive, so an axis-aligned quad would lose its last row and column of texels.
  // Quads (the layout VertexList::AddQuad writes) get their far edges moved out by one texel.
  void WidenQuadTexels() {
    for (size_t q = 0; q < incoming.size(); q += 4) {
      SDL_Vertex* v = &incoming[q];
      float minU = v[0].tex_coord.x, maxU = minU, minV = v[0].tex_coord.y, maxV = minV;
      for (int k = 1; k < 4; ++k) {
        minU = std::min(minU, v[k].tex_coord.x);
        maxU = std::max(maxU, v[k].tex_coord.x);
        minV = std::min(minV, v[k].tex_coord.y);
        maxV = std::max(maxV, v[k].tex_coord.y);
      }
      for (int k = 0; k < 4; ++k) {
        if (maxU > minU && v[k].tex_coord.x == maxU) v[k].tex_coord.x += batchTexelU;
        if (maxV > minV && v[k].tex_coord.y == maxV) v[k].tex_coord.y += batchTexelV;
      }
    }
  }

  void DrawTextured(const VertexList& list, const Affine2D& toPicture, const Sprite* sprite) {
    if (list.empty()) return;
    const AtlasEntry* entry = nullptr;
    if (sprite != nullptr) {
      entry = SpriteEntry(*sprite);
      if (entry == nullptr) return;  // nothing to show (empty picture, or the upload failed)
      UseTexture(Atlas(sprite->filter()), entry->page);
    } else {
      UseAnyTexture();
      if (batchTexture == nullptr) return;
    }
    Submit(list, toPicture, entry);
  }

  // What a text draws with, gathered once for its fingerprint and its drawing.
  struct TextInputs {
    const TextLayout* layout = nullptr;
    const Font* font = nullptr;
    float scale = 1;
    Rect rect;
    Color color;
  };

  static bool PrepareText(const UIText& text, TextInputs& in) {
    const Transform& t = text.transform();
    in.scale = t.lossyScale().y;
    in.layout = text.LayoutFor(in.scale, &in.font);
    if (in.layout == nullptr || in.font == nullptr || in.layout->glyphs().empty()) return false;
    in.rect = t.rect();
    in.color = text.EffectiveColor();
    return true;
  }

  static uint64_t HashText(const UIText& text, const TextInputs& in, bool drawn, const Affine2D& toPicture) {
    DrawHash h;
    h.AddValue(kTextItem);
    if (!drawn) return h.value();
    h.AddValue(toPicture);
    h.AddValue(in.font->face());
    h.AddValue(in.font->pixelSize());
    h.AddValue(in.scale);
    h.AddValue(in.rect);
    h.AddValue(in.color);
    h.AddValue(text.effect());
    h.AddValue(text.effectColor());
    h.AddValue(text.effectDistance());
    const auto& glyphs = in.layout->glyphs();
    h.Add(glyphs.data(), glyphs.size() * sizeof(PlacedGlyph));
    return h.value();
  }

  static uint64_t HashMesh(uint8_t kind, const VertexList& list, const Affine2D& toPicture, const Sprite* sprite) {
    DrawHash h;
    h.AddValue(kind);
    h.AddValue(toPicture);
    h.AddValue(sprite != nullptr ? sprite->id() : uint64_t{0});
    h.Add(list.vertices().data(), list.vertices().size() * sizeof(DrawVertex));
    h.Add(list.indices().data(), list.indices().size() * sizeof(int));
    return h.value();
  }

  static uint64_t HashClear(SDL_Color color) {
    DrawHash h;
    h.AddValue(kClearItem);
    h.AddValue(color);
    return h.value();
  }

  void DrawText(const UIText& text, const TextInputs& in, const Affine2D& toPicture) {
    const TextLayout* layout = in.layout;
    const Font* font = in.font;
    const Rect rect = in.rect;
    const Color color = in.color;
    const float scale = in.scale;
    if (text.effect() != UIText::Effect::None) {
      Color effect = text.effectColor();
      effect.a *= color.a;
      const Vec2 d = text.effectDistance();
      if (text.effect() == UIText::Effect::Shadow) {
        DrawGlyphs(*layout, *font, rect, scale, d, effect, toPicture);
      } else {
        const Vec2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
        for (Vec2 o : offsets) DrawGlyphs(*layout, *font, rect, scale, o, effect, toPicture);
      }
    }
    DrawGlyphs(*layout, *font, rect, scale, {}, color, toPicture);
  }

  void DrawGlyphs(const TextLayout& layout, const Font& font, const Rect& rect, float scale, Vec2 offset, Color color,
                  const Affine2D& toPicture) {
    TextureAtlas& atlas = Atlas(kGlyphFilter);
    const float inv = 1.0f / scale;
    scratch.Clear();
    int page = -1;
    auto submit = [&] {
      if (page < 0 || scratch.empty()) return;
      UseTexture(atlas, page);
      Submit(scratch, toPicture, &kIdentityEntry);
      scratch.Clear();
    };
    for (const PlacedGlyph& g : layout.glyphs()) {
      const GlyphEntry* e = Glyph(font, g.codepoint);
      if (e == nullptr || e->blank) continue;
      if (e->atlas.page != page || e->atlas.generation != atlas.generation()) {
        submit();
        page = e->atlas.page;
      }
      const float x = rect.x + (g.pen.x + e->left) * inv + offset.x;
      const float top = rect.y + (g.pen.y + e->top) * inv + offset.y;
      // Uvs are the atlas's own here (the identity entry keeps them).
      const Vec2 p[4] = {
          {x, top - e->height * inv}, {x, top}, {x + e->width * inv, top}, {x + e->width * inv, top - e->height * inv}};
      const Vec2 uv[4] = {{e->atlas.u0, 1 - e->atlas.v1},
                          {e->atlas.u0, 1 - e->atlas.v0},
                          {e->atlas.u1, 1 - e->atlas.v0},
                          {e->atlas.u1, 1 - e->atlas.v1}};
      scratch.AddQuad(p, uv, color);
    }
    submit();
  }

  // Glyphs: soft edges.
  static inline const AtlasEntry kIdentityEntry{0, 0, 0, 1, 1, 0, false, true};

  Affine2D CameraToPicture(const Camera& camera) const {
    // 108 px per unit at orthographic size 5 on a 1080-pixel picture; y flipped for SDL.
    const float k = static_cast<float>(height) / (2.0f * camera.orthographicSize());
    const Vec3 c = camera.transform().position();
    Affine2D m;
    m.a = k;
    m.d = -k;
    m.tx = -c.x * k + static_cast<float>(width) * 0.5f;
    m.ty = c.y * k + static_cast<float>(height) * 0.5f;
    return m;
  }

  Affine2D UiToPicture() const {
    Affine2D m;
    m.d = -1;
    m.ty = static_cast<float>(height);
    return m;
  }

  static int WatchResets(void* self, SDL_Event* event) {
    auto* impl = static_cast<Impl*>(self);
    if (event->type == SDL_RENDER_TARGETS_RESET) impl->lost.fetch_or(1);
    if (event->type == SDL_RENDER_DEVICE_RESET) impl->lost.fetch_or(2);
    return 1;
  }

  // After a reset nothing that was kept in a texture can be trusted: the caches start empty and,
  // when every texture was lost, the picture and the atlases are made again (pictures and glyphs
  // upload again as they are drawn).
  void RecoverFromReset() {
    const int what = lost.exchange(0);
    if (what == 0) return;
    if (pictureCache) pictureCache->Invalidate();
    if (scaledQuads) scaledQuads->Clear();
    if ((what & 2) == 0) return;
    Log::Warning("The renderer was reset: textures are made again.");
    pictureCache.reset();
    scaledQuads.reset();
    atlases[0].reset();
    atlases[1].reset();
    sprites.clear();
    glyphs.clear();
    batchTexture = nullptr;
    batchAtlas = nullptr;
    if (target != nullptr) SDL_DestroyTexture(target);
    CreateTarget();
  }

  bool CreateTarget() {
    target = SDL_CreateTexture(sdl, kPageFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
      Log::Error("Could not create the {0}×{1} picture: {2}", width, height, SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    if (software) pictureCache = std::make_unique<PictureCache>(sdl, target, width, height);
    return true;
  }

  void DrawFrame() {
    if (scaledQuads) scaledQuads->BeginFrame();
    const bool cached = software && blitQuads && usePictureCache && pictureCache != nullptr;
    // A second walk when an item of the cached picture changed: the cache is gone by then.
    if (!DrawItems(cached)) DrawItems(cached);
  }

  // Walks the draw list in order; with the picture cache, items it holds are only fingerprinted.
  // False when the walk must start over.
  bool DrawItems(bool useCache) {
    using Step = PictureCache::Step;
    SDL_SetRenderTarget(sdl, target);
    batchTexture = nullptr;
    batchAtlas = nullptr;
    if (useCache) pictureCache->Begin();
    auto next = [&](uint64_t hash) { return useCache ? pictureCache->Next(hash, &FlushThunk, this) : Step::Draw; };
    Camera::GetAllCameras(cameras);
    if (cameras.empty()) {
      const Step step = next(HashClear({0, 0, 0, 255}));
      if (step == Step::Restart) return false;
      if (step == Step::Draw) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        ++stats.clears;
      }
    }
    const size_t worldCap = world.capacity(), graphicsCap = graphics.capacity(), cameraCap = cameras.capacity();
    WorldRenderer::CollectInDrawOrder(world);
    for (Camera* camera : cameras) {
      if (camera->clears()) {
        const SDL_Color bg = ToSdl(camera->backgroundColor());
        const Step step = next(HashClear(bg));
        if (step == Step::Restart) return false;
        if (step == Step::Draw) {
          Flush();
          SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, bg.a);
          SDL_RenderClear(sdl);
          ++stats.clears;
        }
      }
      const Affine2D view = CameraToPicture(*camera);
      for (WorldRenderer* r : world) {
        if (!r->isActiveAndEnabled()) continue;
        scratch.Clear();
        const size_t cap = scratch.vertices().capacity();
        r->PopulateGeometry(scratch);
        NoteGrowth(scratch.vertices(), cap);
        const Affine2D toPicture = r->transform().localToWorld().Then(view);
        const Step step = next(HashMesh(kWorldItem, scratch, toPicture, r->texture()));
        if (step == Step::Restart) return false;
        if (step == Step::Draw) DrawTextured(scratch, toPicture, r->texture());
      }
    }

    const Affine2D ui = UiToPicture();
    if (ScreenFade::blend() > 0) {
      scratch.Clear();
      Color c = ScreenFade::color();
      c.a = ScreenFade::blend();
      scratch.AddRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 1, 1}, c);
      const Step step = next(HashMesh(kFadeItem, scratch, ui, nullptr));
      if (step == Step::Restart) return false;
      if (step == Step::Draw) DrawTextured(scratch, ui, nullptr);
    }

    UIGraphics::CollectInDrawOrder(graphics);
    for (Graphic* g : graphics) {
      const Affine2D toPicture = g->transform().localToWorld().Then(ui);
      if (const auto* text = dynamic_cast<const UIText*>(g)) {
        TextInputs in;
        const bool drawn = PrepareText(*text, in);
        const Step step = next(HashText(*text, in, drawn, toPicture));
        if (step == Step::Restart) return false;
        if (step == Step::Draw && drawn) DrawText(*text, in, toPicture);
        continue;
      }
      scratch.Clear();
      const size_t cap = scratch.vertices().capacity();
      g->PopulateMesh(scratch, g->transform().rect(), g->EffectiveColor());
      NoteGrowth(scratch.vertices(), cap);
      const Step step = next(HashMesh(kGraphicItem, scratch, toPicture, g->mainTexture()));
      if (step == Step::Restart) return false;
      if (step == Step::Draw) DrawTextured(scratch, toPicture, g->mainTexture());
    }
    Flush();
    if (useCache && !pictureCache->End(&FlushThunk, this)) return false;
    stats.cachedItems = useCache ? static_cast<int>(pictureCache->restoredItems()) : 0;
    NoteGrowth(world, worldCap);
    NoteGrowth(graphics, graphicsCap);
    NoteGrowth(cameras, cameraCap);
    return true;
  }
};

Renderer::Renderer(SDL_Renderer* sdl, int pictureWidth, int pictureHeight) : _impl(std::make_unique<Impl>()) {
  _impl->sdl = sdl;
  _impl->width = pictureWidth;
  _impl->height = pictureHeight;
  if (sdl == nullptr) return;
  static_assert(kPageFormat == SDL_PIXELFORMAT_ARGB8888);
  SDL_RendererInfo info;
  _impl->software = SDL_GetRendererInfo(sdl, &info) == 0 && std::strcmp(info.name, "software") == 0;
  if (!_impl->CreateTarget()) return;
  SDL_AddEventWatch(&Impl::WatchResets, _impl.get());
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  _impl->batchVertices.reserve(4096);
  _impl->batchIndices.reserve(6144);
  _impl->incoming.reserve(4096);
  _impl->pendingFills.reserve(kMaxFillsPerCall);
  _impl->sprites.reserve(1024);
  _impl->glyphs.reserve(1024);
}

Renderer::~Renderer() {
  if (_impl->sdl != nullptr) SDL_DelEventWatch(&Impl::WatchResets, _impl.get());
  _impl->pictureCache.reset();
  _impl->scaledQuads.reset();
  _impl->atlases[0].reset();
  _impl->atlases[1].reset();
  if (_impl->target != nullptr) SDL_DestroyTexture(_impl->target);
}

bool Renderer::ok() const { return _impl->target != nullptr; }
int Renderer::pictureWidth() const { return _impl->width; }
int Renderer::pictureHeight() const { return _impl->height; }
bool Renderer::needsRedraw() const { return Redraw::version() != _impl->drawnVersion || _impl->lost.load() != 0; }
const RenderStats& Renderer::stats() const { return _impl->stats; }
void Renderer::SetPictureCache(bool enabled) {
  if (!enabled && _impl->pictureCache) _impl->pictureCache->Invalidate();
  _impl->usePictureCache = enabled;
}

void Renderer::SetBlitQuads(bool enabled) {
  if (_impl->blitQuads != enabled && _impl->pictureCache) _impl->pictureCache->Invalidate();
  _impl->blitQuads = enabled;
}

bool Renderer::Render(bool force) {
  _impl->stats = {};
  if (!ok() || (!force && !needsRedraw())) return false;
  _impl->RecoverFromReset();
  if (!ok()) return false;
  // Taken before drawing: a change made while drawing shows in the next frame.
  _impl->drawnVersion = Redraw::version();
  const int uploads = _impl->Uploads();
  _impl->DrawFrame();
  _impl->stats.uploads = _impl->Uploads() - uploads;
  return true;
}

void Renderer::Present(Image* windowPicture) {
  if (!ok()) return;
  SDL_Renderer* sdl = _impl->sdl;
  SDL_SetRenderTarget(sdl, nullptr);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  LetterboxRect box = ComputeLetterbox(w, h, _impl->width, _impl->height);
  SDL_FRect dst{box.x, box.y, box.width, box.height};
  SDL_RenderCopyF(sdl, _impl->target, nullptr, &dst);
  if (windowPicture != nullptr && w > 0 && h > 0) {
    if (windowPicture->width() != w || windowPicture->height() != h) *windowPicture = Image(w, h);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, windowPicture->rgba().data(), w * 4) != 0) {
      Log::Error("Could not read the window back: {0}", SDL_GetError());
      *windowPicture = Image();
    }
  }
  SDL_RenderPresent(sdl);
}

bool Renderer::ReadPicture(Image& out) {
  if (!ok()) return false;
  if (out.width() != _impl->width || out.height() != _impl->height) out = Image(_impl->width, _impl->height);
  SDL_SetRenderTarget(_impl->sdl, _impl->target);
  if (SDL_RenderReadPixels(_impl->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba().data(), _impl->width * 4) != 0) {
    Log::Error("Could not read the picture back: {0}", SDL_GetError());
    return false;
  }
  return true;
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPageFormat);
  if (surface == nullptr) {
    Log::Error("Could not create the offscreen surface: {0}", SDL_GetError());
    _renderer = std::make_unique<Renderer>(nullptr, width, height);
    return;
  }
  _surface = surface;
  _sdl = SDL_CreateSoftwareRenderer(surface);
  if (_sdl == nullptr) Log::Error("Could not create the software renderer: {0}", SDL_GetError());
  _renderer = std::make_unique<Renderer>(_sdl, width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
  _renderer.reset();
  if (_sdl != nullptr) SDL_DestroyRenderer(_sdl);
  if (_surface != nullptr) SDL_FreeSurface(static_cast<SDL_Surface*>(_surface));
}

}  // namespace engine
