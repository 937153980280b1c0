#pragma once
// Tints the UI graphic of its object from `from` to `to` along the curve (a flash is a curve
// that goes up and comes back).
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "presentation/anim_base.h"

class AnimColor : public AnimBase {
 public:
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();

 protected:
  void Awake() override { _graphic = GetComponent<engine::Graphic>(); }
  void Apply(float k) override;

 private:
  engine::Handle<engine::Graphic> _graphic;
};
