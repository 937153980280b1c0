#pragma once
// An invisible UI area that still takes pointer hits: makes a region clickable without drawing.
#include "engine/ui/graphic.h"

namespace Zarn {

class UIRaycastTarget : public engine::Graphic {
 public:
  void PopulateMesh(engine::VertexList&, const engine::Rect&, engine::Color) const override {}
};

}  // namespace Zarn
