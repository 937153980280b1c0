#include "engine/render/blit_quads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The renderer turns float positions and texel coordinates into integers by truncation; doing the
// same here (same float products) gives the very integers its triangles use.
bool Truncate(float value, int& out) {
  if (!(std::fabs(value) < 1e8f)) return false;
  out = static_cast<int>(value);
  return true;
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

bool CopyScalingMatchesTriangles(int srcSize, int dstSize) {
  if (srcSize == dstSize) return srcSize > 0;
  if (srcSize <= 0 || dstSize <= 0 || srcSize > 32767 || dstSize > 32767) return false;
  const uint32_t step = (static_cast<uint32_t>(srcSize) << 16) / static_cast<uint32_t>(dstSize);
  uint32_t position = step / 2;
  for (int64_t k = 0; k < dstSize; ++k, position += step) {
    // Pixel k's centre lies (k + 1/2) × src/dst texels in; the truncated step can only fall behind.
    const auto exact = static_cast<uint32_t>((2 * k + 1) * srcSize / (2 * static_cast<int64_t>(dstSize)));
    if ((position >> 16) != exact) return false;
  }
  return true;
}

BlitQuad ClassifyQuad(const SDL_Vertex v[4], bool plain, int textureWidth, int textureHeight, int targetWidth,
                      int targetHeight) {
  BlitQuad out;
  if (!SameColor(v[0].color, v[1].color) || !SameColor(v[0].color, v[2].color) || !SameColor(v[0].color, v[3].color)) {
    return out;
  }
  // Left and right edges vertical (0-1, 2-3), top and bottom horizontal (1-2, 0-3), in whole pixels.
  int x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    if (!Truncate(v[i].position.x, x[i]) || !Truncate(v[i].position.y, y[i])) return out;
  }
  if (x[0] != x[1] || x[2] != x[3] || y[0] != y[3] || y[1] != y[2]) return out;
  const int w = std::abs(x[2] - x[0]), h = std::abs(y[1] - y[0]);
  out.color = v[0].color;
  if (w == 0 || h == 0 || out.color.a == 0) {
    // No pixel centre inside, or blending leaves every pixel as it was.
    out.kind = BlitQuad::Kind::Nothing;
    return out;
  }
  out.dst = {std::min(x[0], x[2]), std::min(y[0], y[1]), w, h};
  if (plain) {
    out.kind = BlitQuad::Kind::Fill;
    return out;
  }

  int s[4], t[4];
  const auto tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
  for (int i = 0; i < 4; ++i) {
    if (!Truncate(v[i].tex_coord.x * tw, s[i]) || !Truncate(v[i].tex_coord.y * th, t[i])) return out;
  }
  if (s[0] != s[1] || s[2] != s[3] || t[0] != t[3] || t[1] != t[2]) return out;
  // Mirrored quads would need a flipped copy, which SDL draws through a rotation.
  if (Sign(s[2] - s[0]) != Sign(x[2] - x[0]) || Sign(t[1] - t[0]) != Sign(y[1] - y[0])) return out;
  // With the far edges widened by one texel the triangles sample `span - 1` texels.
  const int sw = std::abs(s[2] - s[0]) - 1, sh = std::abs(t[1] - t[0]) - 1;
  if (sw < 1 || sh < 1) return out;
  out.src = {std::min(s[0], s[2]), std::min(t[0], t[1]), sw, sh};
  if (out.src.x < 0 || out.src.y < 0 || out.src.x + sw > textureWidth || out.src.y + sh > textureHeight) return out;
  if (sw != w || sh != h) {
    // SDL draws scaled copies that cross the picture's edge through a temporary picture
    // allocated on every call.
    if (out.dst.x < 0 || out.dst.y < 0 || out.dst.x + w > targetWidth || out.dst.y + h > targetHeight ||
        !CopyScalingMatchesTriangles(sw, w) || !CopyScalingMatchesTriangles(sh, h)) {
      out.kind = BlitQuad::Kind::ScaledTriangles;
      return out;
    }
  }
  out.kind = BlitQuad::Kind::Copy;
  return out;
}

}  // namespace engine
