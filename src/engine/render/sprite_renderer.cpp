/*
 * Holds a sprite's drawing state and turns it into quads in local space. Setters return early on
 * an unchanged value, so repeating them every frame requests no redraw. PopulateGeometry fills the
 * rectangle given by localBounds, then mirrors the result if flipped.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/redraw.h"
#include "engine/render/quad_geometry.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  Redraw::MarkDirty();
}

void SpriteRenderer::SetFlipX(bool flip) {
  if (flip == _flipX) return;
  _flipX = flip;
  Redraw::MarkDirty();
}

void SpriteRenderer::SetFlipY(bool flip) {
  if (flip == _flipY) return;
  _flipY = flip;
  Redraw::MarkDirty();
}

void SpriteRenderer::SetDrawMode(DrawMode mode) {
  if (mode == _drawMode) return;
  _drawMode = mode;
  Redraw::MarkDirty();
}

Vec2 SpriteRenderer::size() const {
  // One non-zero component is enough for the stored size to be used as it is.
  if (_size.x != 0 || _size.y != 0) return _size;
  return _sprite ? _sprite->size() : Vec2();
}

void SpriteRenderer::SetSize(Vec2 size) {
  if (size == _size) return;
  _size = size;
  Redraw::MarkDirty();
}

Rect SpriteRenderer::localBounds() const {
  if (!_sprite) return {};
  if (_drawMode == DrawMode::Simple) return _sprite->bounds();
  Vec2 s = size();
  Vec2 pivot = _sprite->pivot();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::PopulateGeometry(VertexList& out) const {
  if (!_sprite) return;
  // The list may already hold other vertices; the flip below must touch only those added from here
  // on.
  size_t first = out.vertices().size();
  Rect r = localBounds();
  if (_drawMode == DrawMode::Sliced && !_sprite->border().empty()) {
    SpriteBorder b = _sprite->border();
    float ppu = _sprite->pixelsPerUnit();
    // Borders are in pixels and the rectangle in world units: 27 pixels at 108 per unit make a
    // 0.25-unit edge.
    AddSlicedQuads(out, r, {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu}, UvBorderOf(*_sprite), color());
  } else {
    out.AddRect(r, {0, 0, 1, 1}, color());
  }
  // Flipping mirrors the picture around the object's origin, as a negative scale would.
  if (_flipX || _flipY) {
    auto& vertices = out.vertices();
    for (size_t i = first; i < vertices.size(); ++i) {
      if (_flipX) vertices[i].position.x = -vertices[i].position.x;
      if (_flipY) vertices[i].position.y = -vertices[i].position.y;
    }
  }
}

}  // namespace engine
