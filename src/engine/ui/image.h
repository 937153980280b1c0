#pragma once
// A UI picture: a sprite (or a plain colour without one) drawn over the graphic's rectangle,
// whole (Simple), nine-sliced (Sliced) or partly (Filled, horizontally or vertically).
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class UIImage : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
  enum class FillMethod { Horizontal = 0, Vertical = 1 };
  // Where a fill starts: Left/Bottom = 0, Right/Top = 1.
  enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return _type; }
  void SetType(Type type);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1
  FillOrigin fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin);
  // Simple and Filled pictures keep the sprite's proportions inside the rectangle.
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void PopulateMesh(VertexList& out, const Rect& rect, Color color) const override;
  const Sprite* mainTexture() const override { return _sprite.get(); }

 private:
  SpritePtr _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillAmount = 1;
  FillOrigin _fillOrigin = FillOrigin::LeftOrBottom;
  bool _preserveAspect = false;
};

}  // namespace engine
