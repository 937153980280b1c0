/*
 * Maps points between world, viewport and screen space, and keeps the list of enabled cameras that
 * main and GetAllCameras read. Screen conversions go through the viewport ones, so the projection
 * is defined in one place. OnEnable and OnDisable maintain the list, and each setter marks the
 * picture for redrawing.
 */
#include "engine/camera.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/redraw.h"
#include "engine/screen.h"

namespace engine {

namespace {
// Non-owning pointers in the order the cameras were enabled; OnDisable must remove a camera before
// it is destroyed, or the list would dangle.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::SetOrthographicSize(float size) {
  _orthographicSize = size;
  Redraw::MarkDirty();
}

void Camera::SetBackgroundColor(Color color) {
  _backgroundColor = color;
  Redraw::MarkDirty();
}

void Camera::SetDepth(int depth) {
  _depth = depth;
  Redraw::MarkDirty();
}

void Camera::SetClears(bool clears) {
  _clears = clears;
  Redraw::MarkDirty();
}

float Camera::aspect() const { return Screen::aspect(); }

// Size 5 on a 1080-pixel-high picture gives 10 / 1080, about 0.0093 units.
float Camera::UnitsPerPixel() const { return 2.0f * _orthographicSize / static_cast<float>(Screen::height()); }

// The visible area maps to 0..1 on both axes, the camera's position to 0.5; points outside fall
// beyond that range. Only the position is used, not rotation, and z becomes the offset from the
// camera.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 center = transform().position();
  float halfHeight = _orthographicSize;
  float halfWidth = _orthographicSize * aspect();
  return {(world.x - center.x + halfWidth) / (2 * halfWidth), (world.y - center.y + halfHeight) / (2 * halfHeight),
          world.z - center.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 center = transform().position();
  float halfHeight = _orthographicSize;
  float halfWidth = _orthographicSize * aspect();
  // Inverse of WorldToViewportPoint: with size 5, viewport y = 1 lands 5 units above the centre.
  return {center.x + (viewport.x * 2 - 1) * halfWidth, center.y + (viewport.y * 2 - 1) * halfHeight,
          center.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

void Camera::OnEnable() {
  EnabledCameras().push_back(this);
  Redraw::MarkDirty();
}

void Camera::OnDisable() {
  std::erase(EnabledCameras(), this);
  Redraw::MarkDirty();
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : EnabledCameras()) {
    // The strict comparison lets the camera enabled first win a tie, matching the first entry of
    // GetAllCameras.
    if (best == nullptr || c->_depth < best->_depth) best = c;
  }
  return best;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
  out.clear();
  out.insert(out.end(), EnabledCameras().begin(), EnabledCameras().end());
  // Insertion sort: stable like std::stable_sort, without its temporary buffer (this runs on
  // every drawn frame, and there are only a few cameras).
  for (size_t i = 1; i < out.size(); ++i) {
    Camera* c = out[i];
    size_t j = i;
    // Stopping at equal depths keeps their enable order. Depths 2, 0, 1 become 0, 2, 1 and then 0,
    // 1, 2.
    for (; j > 0 && out[j - 1]->_depth > c->_depth; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

}  // namespace engine
