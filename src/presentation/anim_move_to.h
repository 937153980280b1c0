#pragma once
// Moves its object from where it stood when played to wherever `target` stands now (world
// positions; UI lives in picture pixels), so a moving target is still reached.
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "presentation/anim_base.h"

class AnimMoveTo : public AnimBase {
 public:
  engine::Handle<engine::GameObject> target;
  // Used when there is no target object.
  engine::Vec3 targetPosition;

 protected:
  void OnPlay() override;
  void Apply(float k) override;
  engine::Vec3 TargetPosition() const;

  engine::Vec3 _initialPosition;
};
