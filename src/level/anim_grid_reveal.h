#pragma once
// The victory's reveal of the solved picture as a curve animation: the grid moves to the
// middle and grows to its reveal scale while the clues fade (SpriteGridView::SetRevealProgress).
#include "engine/game_object.h"
#include "engine/object.h"
#include "presentation/anim_base.h"
#include "puzzle/sprite_grid_view.h"

class AnimGridReveal : public AnimBase {
 public:
  engine::Handle<SpriteGridView> gridView;
  // Where the picture is centred; the grid's own position when unset.
  engine::Handle<engine::GameObject> centre;

 protected:
  void Apply(float k) override;
};
