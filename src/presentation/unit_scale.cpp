#include "presentation/unit_scale.h"

#include "engine/game_object.h"

void UnitScale::Awake() {
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (canvas == nullptr) canvas = &gameObject().AddComponent<engine::Canvas>();
  _canvas = canvas;
  if (!referenceCanvas) referenceCanvas = canvas->rootCanvas();
}

float UnitScale::WantedScale(const engine::Canvas& canvas) {
  switch (canvas.renderMode()) {
    case engine::Canvas::RenderMode::ScreenSpaceOverlay:
      return canvas.scaleFactor();
    case engine::Canvas::RenderMode::ScreenSpaceCamera:
      return canvas.referencePixelsPerUnit() > 0 ? 1 / canvas.referencePixelsPerUnit() : 0;
  }
  return 0;
}

void UnitScale::Apply() {
  const engine::Canvas* canvas = referenceCanvas.get();
  if (canvas == nullptr) return;
  const float s = WantedScale(*canvas);
  if (s <= 0) return;
  engine::Transform& tr = transform();
  const engine::Vec3 world = tr.lossyScale();
  // Only x and y are compared: depth scale draws nothing here, and root canvases keep it at 1.
  if ((world.xy() - engine::Vec2{s, s}).SqrLength() < 1e-10f) return;
  // A zero scale cannot be corrected by multiplying it.
  if (world.y == 0) return;
  tr.SetLocalScale(tr.localScale() * (s / world.y));
}
