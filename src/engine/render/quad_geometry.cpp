/*
 * Works out rectangles and uvs for drawing sprites: a nine-slice grid, its uv lines and an aspect
 * fit.
 */
#include "engine/render/quad_geometry.h"

namespace engine {

void AddSlicedQuads(VertexList& out, const Rect& rect, SpriteBorder border, SpriteBorder uvBorder, Color color) {
  float w = rect.width;
  float h = rect.height;
  // Borders of 30 and 10 on a width of 20 scale by 0.5 to 15 and 5, leaving the middle column
  // empty. The uv borders stay unscaled, so the corners show their full art squeezed.
  if (border.left + border.right > w && border.left + border.right > 0) {
    float k = w / (border.left + border.right);
    border.left *= k;
    border.right *= k;
  }
  if (border.bottom + border.top > h && border.bottom + border.top > 0) {
    float k = h / (border.bottom + border.top);
    border.bottom *= k;
    border.top *= k;
  }
  const float xs[4] = {rect.x, rect.x + border.left, rect.x + w - border.right, rect.x + w};
  const float ys[4] = {rect.y, rect.y + border.bottom, rect.y + h - border.top, rect.y + h};
  const float us[4] = {0, uvBorder.left, 1 - uvBorder.right, 1};
  const float vs[4] = {0, uvBorder.bottom, 1 - uvBorder.top, 1};
  for (int j = 0; j < 3; ++j) {
    if (ys[j + 1] - ys[j] <= 0) continue;
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0) continue;
      out.AddRect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                  {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
    }
  }
}

SpriteBorder UvBorderOf(const Sprite& sprite) {
  Rect r = sprite.rect();
  SpriteBorder b = sprite.border();
  if (r.width <= 0 || r.height <= 0) return {};
  return {b.left / r.width, b.bottom / r.height, b.right / r.width, b.top / r.height};
}

Rect FitAspect(const Rect& rect, float aspect, Vec2 pivot) {
  // Written as a negation so that a NaN aspect also returns the rectangle unchanged.
  if (!(aspect > 0) || rect.width <= 0 || rect.height <= 0) return rect;
  float w = rect.width;
  // For 200 by 100 and aspect 1, the full width needs height 200, so height drops to 100 and width
  // to 100; a centred pivot then shifts x by 50.
  float h = w / aspect;
  if (h > rect.height) {
    h = rect.height;
    w = h * aspect;
  }
  return {rect.x + (rect.width - w) * pivot.x, rect.y + (rect.height - h) * pivot.y, w, h};
}

}  // namespace engine
