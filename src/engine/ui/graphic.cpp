/*
 * Gives graphics their hit test and group-adjusted colour, and gathers the enabled ones by walking
 * each sorted root canvas depth first. Changes to colour or enabled state request a redraw.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/redraw.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  Redraw::MarkDirty();
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::ContainsScreenPoint(Vec2 screenPoint) const {
  const Transform& t = transform();
  Vec3 local = t.InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  Rect r = t.isRect() ? t.rect() : Rect();
  // Right and top edges are excluded, so two rectangles sharing an edge never both claim a point
  // on it.
  return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

Color Graphic::EffectiveColor() const {
  Color c = _color;
  c.a *= CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

void Graphic::PopulateMesh(VertexList& /*out*/, const Rect& /*rect*/, Color /*color*/) const {}

void Graphic::OnEnable() {
  transform().SetIsRect(true);
  Redraw::MarkDirty();
}

void Graphic::OnDisable() { Redraw::MarkDirty(); }

namespace {
void CollectUnder(const GameObject& object, std::vector<Graphic*>& out) {
  // An inactive object cuts off its whole subtree. A nested canvas gets no special treatment: its
  // graphics stay in hierarchy order and its sorting order is not consulted.
  if (!object.activeInHierarchy()) return;
  for (int i = 0; i < object.componentCount(); ++i) {
    if (auto* g = dynamic_cast<Graphic*>(object.component(i)); g != nullptr && g->isActiveAndEnabled()) {
      out.push_back(g);
    }
  }
  for (int i = 0; i < object.childCount(); ++i) CollectUnder(*object.child(i), out);
}
}  // namespace

void UIGraphics::CollectInDrawOrder(std::vector<Graphic*>& out) {
  out.clear();
  static std::vector<Canvas*> roots;
  Canvas::GetRootCanvases(roots);
  for (Canvas* canvas : roots) CollectUnder(canvas->gameObject(), out);
}

}  // namespace engine
