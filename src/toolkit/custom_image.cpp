/*
 * Draws the texture as a single quad, pairing each corner of the rectangle with its own texture
 * coordinate.
 */
#include "toolkit/custom_image.h"

#include <cmath>

namespace Zarn {

namespace {
// Vertices carry 8-bit colour channels.
float Quantise(float channel) { return std::round(engine::Clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; }
}  // namespace

void CustomImage::PopulateMesh(engine::VertexList& out, const engine::Rect& rect, engine::Color color) const {
  // Rounds each channel to a step of 1/255: 0.5 becomes 128/255, about 0.502. Values outside 0 to
  // 1 are clamped first.
  const engine::Color c{Quantise(color.r), Quantise(color.g), Quantise(color.b), Quantise(color.a)};
  const engine::Vec2 p[4] = {{rect.x, rect.y},
                             {rect.x, rect.y + rect.height},
                             {rect.x + rect.width, rect.y + rect.height},
                             {rect.x + rect.width, rect.y}};
  const engine::Vec2 uv[4] = {uv0, uv1, uv2, uv3};
  out.AddQuad(p, uv, c);
}

}  // namespace Zarn
