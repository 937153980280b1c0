/*
 * Keeps an array of quads and turns the visible ones into mesh rectangles in index order. The
 * setters compare with the stored value first and request a redraw only on a real change, so
 * callers may reapply the same state every frame. Resize has to come before any indexed call,
 * because indices are not range-checked.
 */
#include "puzzle/grid_quads_graphic.h"

#include "engine/redraw.h"

void GridQuadsGraphic::Resize(int count) {
  // Existing quads are reset too, even when the count stays the same.
  _quads.assign(static_cast<size_t>(count > 0 ? count : 0), Quad{});
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::Set(int i, engine::Rect rect, engine::Color color, bool visible) {
  Quad& q = _quads[static_cast<size_t>(i)];
  if (q.rect == rect && q.color == color && q.visible == visible) return;
  q = {rect, color, visible};
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::SetColor(int i, engine::Color color) {
  Quad& q = _quads[static_cast<size_t>(i)];
  if (q.color == color) return;
  q.color = color;
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::SetVisible(int i, bool visible) {
  Quad& q = _quads[static_cast<size_t>(i)];
  if (q.visible == visible) return;
  q.visible = visible;
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::SetRect(int i, engine::Rect rect) {
  Quad& q = _quads[static_cast<size_t>(i)];
  if (q.rect == rect) return;
  q.rect = rect;
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::SetSprite(engine::SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  engine::Redraw::MarkDirty();
}

void GridQuadsGraphic::PopulateMesh(engine::VertexList& out, const engine::Rect& /*rect*/, engine::Color color) const {
  for (const Quad& q : _quads) {
    if (!q.visible) continue;
    // The two colours are multiplied, so an alpha of 0 in either one drops the quad.
    engine::Color c = q.color * color;
    if (c.a <= 0) continue;
    out.AddRect(q.rect, {0, 0, 1, 1}, c);
  }
}
