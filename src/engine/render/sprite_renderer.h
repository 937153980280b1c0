#pragma once
// A sprite drawn in world space, either at its own size (Simple) or nine-sliced to a size in
// world units (Sliced).
#include "engine/render/world_renderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  enum class DrawMode { Simple = 0, Sliced = 1 };

  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip);
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip);
  DrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode);
  // Drawn size in world units for Sliced (before the transform's scale); zero means the
  // sprite's own size.
  Vec2 size() const;
  void SetSize(Vec2 size);

  const Sprite* texture() const override { return _sprite.get(); }
  void PopulateGeometry(VertexList& out) const override;
  Rect localBounds() const override;

 private:
  SpritePtr _sprite;
  bool _flipX = false;
  bool _flipY = false;
  DrawMode _drawMode = DrawMode::Simple;
  Vec2 _size;
};

}  // namespace engine
