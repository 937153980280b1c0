/*
 * Clamps the camera's centre to the box shrunk by half the view on each side, keeping z and
 * writing the position only when it changes.
 */
#include "presentation/camera_constraint_inside_box.h"

#include "engine/game_object.h"
#include "foundation/geo.h"

void CameraConstraintInsideBox::Constrain() {
  engine::Camera* camera = target.get();
  if (camera == nullptr) return;
  const float h = camera->orthographicSize();
  const float w = h * camera->aspect();
  engine::Transform& tr = camera->transform();
  const engine::Vec3 position = tr.position();
  // Half-height 5 and aspect 2 in a box of ±100 allow x within ±90 and y within ±95.
  const engine::Vec2 fitted = Zarn::Geo::FitPointInRect(position.xy(), {min.x + w, min.y + h}, {max.x - w, max.y - h});
  if (fitted != position.xy()) tr.SetPosition({fitted.x, fitted.y, position.z});
}
