#pragma once
// Fades the UI graphic and/or the world sprite of its object: alpha = the curve's value.
#include "engine/object.h"
#include "engine/render/world_renderer.h"
#include "engine/ui/graphic.h"
#include "presentation/anim_base.h"

class AnimAlpha : public AnimBase {
 protected:
  void Awake() override;
  void Apply(float k) override;

 private:
  engine::Handle<engine::Graphic> _image;
  engine::Handle<engine::WorldRenderer> _sprite;
};
