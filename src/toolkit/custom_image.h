#pragma once
// A texture on one quad over its rectangle, with a texture coordinate for each corner (to flip
// or rotate a picture without a second copy of it).
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Zarn {

class CustomImage : public engine::Graphic {
 public:
  engine::SpritePtr texture;
  engine::Vec2 uv0{0, 1};  // bottom-left corner
  engine::Vec2 uv1{1, 1};  // top-left
  engine::Vec2 uv2{1, 0};  // top-right
  engine::Vec2 uv3{0, 0};  // bottom-right

  void PopulateMesh(engine::VertexList& out, const engine::Rect& rect, engine::Color color) const override;
  const engine::Sprite* mainTexture() const override { return texture.get(); }
};

}  // namespace Zarn
