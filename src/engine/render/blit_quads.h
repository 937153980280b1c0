#pragma once
// SDL's software renderer rasterises triangles pixel by pixel, while its fills and copies run
// through fast blitters. This decides, for one quad of the batch, whether a fill or a copy lays
// down exactly the pixels the two triangles would: same coverage, same texels, same colour.
// Through pkg-config SDL's folder is on the include path; other users find it as <SDL2/SDL.h>.
#if __has_include(<SDL.h>)
#include <SDL.h>
#else
#include <SDL2/SDL.h>
#endif

namespace engine {

struct BlitQuad {
  enum class Kind {
    Triangles,  // only the triangles draw it right (rotated, flipped, per-vertex colours...)
    Nothing,    // covers no pixel, or is fully transparent
    Fill,       // plain colour: a filled rectangle
    Copy,       // textured: a copy of `src` onto `dst` modulated by `color`
    // Textured and axis-aligned but scaled so that SDL's scaled copy would pick other texels
    // (or crossing the picture's edge): only triangles draw it, though once drawn into a
    // picture of `dst`'s size their pixels can be copied one to one.
    ScaledTriangles,
  };
  Kind kind = Kind::Triangles;
  SDL_Rect dst{};
  SDL_Rect src{};
  SDL_Color color{};
};

// `v` holds one quad as VertexList::AddQuad lays it out (bottom-left, top-left, top-right,
// bottom-right, triangles 0-1-2 and 0-2-3) in picture pixels. Textured quads must carry the
// renderer's far-edge texel widening (uvs of `textureWidth` × `textureHeight` texels); plain
// ones sample the white block and ignore their uvs. `target` is the picture size: scaled copies
// must stay inside it.
BlitQuad ClassifyQuad(const SDL_Vertex v[4], bool plain, int textureWidth, int textureHeight, int targetWidth,
                      int targetHeight);

// Whether SDL's scaled copy (16.16 fixed-point steps from the middle of the first pixel) picks
// the same source texel for each of `dstSize` pixels as the triangle rasteriser, which samples
// exactly at pixel centres.
bool CopyScalingMatchesTriangles(int srcSize, int dstSize);

}  // namespace engine
