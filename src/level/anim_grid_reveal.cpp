/*
 * Passes each curve value to the grid as reveal progress, if there is a grid.
 */
#include "level/anim_grid_reveal.h"

void AnimGridReveal::Apply(float k) {
  SpriteGridView* grid = gridView.get();
  if (grid == nullptr) return;
  const engine::GameObject* c = centre.get();
  grid->SetRevealProgress(k, c != nullptr ? c->transform().position() : grid->transform().position());
}
