#pragma once
// One playing effect: it shows its template's frames, drifts, fades and grows along the
// template's curves, flies to its target when it has one, and removes itself at the end.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "presentation/fx_template.h"
#include "presentation/i_fx.h"

class FxSprite : public engine::Component, public IFx {
 public:
  const FxTemplate* fxTemplate = nullptr;  // the shared record's, which outlives every effect
  std::vector<engine::SpritePtr> frames;

  void Play(engine::GameObject* target) override;
  // One frame of the effect (tests step it without the engine).
  void Step(float dt);
  float time() const { return _time; }
  // The square size nearest `size` at which `sprite` is drawn at a whole enlargement.
  static engine::Vec2 SnappedSize(engine::Vec2 size, const engine::Sprite* sprite);

 protected:
  void Start() override;
  void Update() override;

 private:
  float _time = 0;
  int _shown = -1;
  bool _started = false;
  engine::Vec2 _start;
  engine::Vec2 _baseSize;
  engine::Handle<engine::GameObject> _target;
  engine::Vec3 _startWorld;
};
