#pragma once
// One UI graphic drawing many axis-aligned quads, in its own local space: the grid draws its
// cell backgrounds, marks, lines and bands as a handful of these instead of an object per cell.
// Quads are sized once; showing, hiding or recolouring one allocates nothing. With a sprite,
// every quad shows the whole sprite; without one, quads are plain colour (the software renderer
// draws those as rectangle fills).
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

class GridQuadsGraphic : public engine::Graphic {
 public:
  struct Quad {
    engine::Rect rect;
    engine::Color color;
    bool visible = true;
  };

  void Resize(int count);
  int count() const { return static_cast<int>(_quads.size()); }
  const Quad& quad(int i) const { return _quads[static_cast<size_t>(i)]; }
  void Set(int i, engine::Rect rect, engine::Color color, bool visible = true);
  using engine::Graphic::SetColor;
  void SetColor(int i, engine::Color color);
  void SetVisible(int i, bool visible);
  void SetRect(int i, engine::Rect rect);

  void SetSprite(engine::SpritePtr sprite);
  const engine::SpritePtr& sprite() const { return _sprite; }

  void PopulateMesh(engine::VertexList& out, const engine::Rect& rect, engine::Color color) const override;
  const engine::Sprite* mainTexture() const override { return _sprite.get(); }

 private:
  std::vector<Quad> _quads;
  engine::SpritePtr _sprite;
};
