/*
 * Converts the target's viewport position to canvas units and writes it as the anchored position;
 * without a target, camera or canvas the element stays where it is.
 */
#include "presentation/ui_follow_world_object.h"

#include "engine/camera.h"

void UIFollowWorldObject::Follow() {
  engine::GameObject* target = worldTarget.get();
  const engine::Camera* camera = engine::Camera::main();
  if (target == nullptr || camera == nullptr) return;
  if (!_canvas) {
    if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>()) _canvas = canvas->rootCanvas();
  }
  engine::Canvas* canvas = _canvas.get();
  if (canvas == nullptr) return;
  const engine::Vec3 viewport = camera->WorldToViewportPoint(target->transform().position());
  const engine::Vec2 size = canvas->size();
  const engine::Vec2 pivot = canvas->transform().pivot();
  // On a canvas 800 wide with pivot 0.5, a viewport x of 0.75 gives 600 - 400 = 200.
  const engine::Vec2 anchored{viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
  if (transform().anchoredPosition() != anchored) transform().SetAnchoredPosition(anchored);
}
