/*
 * Stores the full-picture fade's colour and clamped strength, requesting a redraw when either
 * changes.
 */
#include "engine/render/screen_fade.h"

#include "engine/redraw.h"

namespace engine {

void ScreenFade::Set(Color color, float blend) {
  blend = Clamp01(blend);
  if (color == s_color && blend == s_blend) return;
  s_color = color;
  s_blend = blend;
  Redraw::MarkDirty();
}

}  // namespace engine
