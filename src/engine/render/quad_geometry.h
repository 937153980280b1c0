#pragma once
// Quads shared by world sprites and UI images: plain, nine-slice and partially filled.
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_list.h"

namespace engine {

// Nine-slice of `rect`: `border` is in the units of `rect` (left, bottom, right, top) and
// `uvBorder` in fractions of the sprite rectangle. Borders wider than the rectangle shrink in
// proportion so opposite corners meet; cells of zero area are left out.
void AddSlicedQuads(VertexList& out, const Rect& rect, SpriteBorder border, SpriteBorder uvBorder, Color color);

// The sprite's border as fractions of its rectangle (uvs of the nine-slice lines).
SpriteBorder UvBorderOf(const Sprite& sprite);

// Largest rectangle of the given aspect (width / height) inside `rect`, placed so that the point
// at `pivot` (fractions of the rectangle) stays where it is.
Rect FitAspect(const Rect& rect, float aspect, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
