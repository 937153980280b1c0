#pragma once
// Base of everything a canvas draws (images, texts, raycast-only areas). The renderer and the
// pointer raycaster walk graphics in the same order, from UIGraphics::CollectInDrawOrder, so
// "topmost under the pointer" is exactly "drawn last".
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/vertex_list.h"

namespace engine {

class Canvas;
class Sprite;

class Graphic : public Component {
 public:
  Color color() const { return _color; }
  void SetColor(Color color);
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // Nearest canvas on this object or above it; nullptr when not under a canvas.
  Canvas* canvas() const;
  // Whether a point in screen pixels lies in this graphic's rectangle (rotation and scale of
  // the transform chain are honoured).
  virtual bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Effective colour: own colour with the alpha of the enclosing opacity groups applied.
  Color EffectiveColor() const;

  // Drawing hook: appends this graphic's triangles in its local space (the coordinates of
  // `rect`, its rectangle), with `color` its effective colour; uvs are relative to the
  // rectangle of mainTexture(). The base adds nothing: a bare Graphic is an invisible area that
  // still receives pointer hits.
  virtual void PopulateMesh(VertexList& out, const Rect& rect, Color color) const;
  // Texture of the triangles; nullptr draws them in plain colour.
  virtual const Sprite* mainTexture() const { return nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Color::White();
  bool _raycastTarget = true;
};

class UIGraphics {
 public:
  // Clears `out`, then appends every enabled graphic on an active object under an enabled root
  // canvas: root canvases by sorting order (ties keep enabling order), each in depth-first
  // hierarchy order (parents before children, siblings in sibling order).
  static void CollectInDrawOrder(std::vector<Graphic*>& out);
};

}  // namespace engine
