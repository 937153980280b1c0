#pragma once
// Marks drawn at the exact pixel size they are shown at, so they stay sharp on every grid size:
// the cross of a crossed cell (thin for the player's, bold for a locked one) and the cursor's
// frame. White with anti-aliased coverage in alpha; the grid tints them. Cached by size.
#include "engine/render/sprite.h"

class GridMarkSprites {
 public:
  // A cross filling a `size` × `size` square, its strokes `thickness` pixels wide.
  static engine::SpritePtr Cross(int size, float thickness);
  // A square frame of outer side `size` with rounded corners, its rim `thickness` pixels wide.
  static engine::SpritePtr Frame(int size, float thickness);
  static void Clear();
};
