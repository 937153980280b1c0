/*
 * Swings one shared width on a sine of unscaled time, so game speed doesn't affect it, and
 * regenerates both meshes.
 */
#include "scenes/motion_test/border_showcase.h"

#include <cmath>

#include "engine/time.h"

void BorderShowcase::Update() {
  _time += engine::Time::unscaledDeltaTime();
  // With the defaults this runs between 2.2 and 4.2.
  const float width = baseWidth + swing * std::sin(_time * 1.5f);
  for (BorderMesh* border : {outer.get(), inner.get()}) {
    if (border == nullptr) continue;
    border->width = width;
    border->height = height;
    border->GenerateMesh();
  }
}
