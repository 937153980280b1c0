/*
 * Follows one pointer from landing to lifting and turns its position into direction signals. The
 * first pointer down owns the pad until it goes up, and events from other pointers are ignored.
 */
#include "platform_input/touch_dpad.h"

#include <cmath>

#include "engine/log.h"
#include "engine/transform.h"

void TouchDPad::Awake() {
  engine::Transform& tr = transform();
  const engine::Vec2 pivot = tr.pivot();
  // The tolerance is relative to the larger value: 0.50004 passes as 0.5, while 0.51 does not.
  auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fmax(std::fabs(a), std::fabs(b)); };
  if (!near(pivot.x, 0.5f) || !near(pivot.y, 0.5f)) {
    engine::Log::Error("TouchDPad require a central pivot.");
    tr.SetPivot({0.5f, 0.5f});
  }
}

void TouchDPad::OnEnable() {
  _hasPointer = false;
  _pointerId = -1;
}

Zarn::Direction4 TouchDPad::DirectionOf(engine::Vec2 screenPosition) const {
  // UI world positions are picture pixels on overlay and camera canvases alike.
  const engine::Transform& tr = transform();
  engine::Vec3 local = tr.InverseTransformPoint({screenPosition.x, screenPosition.y, 0});
  engine::Rect r = tr.rect();
  // Measured from the middle of the rectangle. With a width of 200 and deadZone 0.3 the offset
  // must be longer than 30 to count; the height plays no part, so the dead zone is a circle.
  engine::Vec2 offset{local.x - (r.x + r.width / 2), local.y - (r.y + r.height / 2)};
  if (offset.Length() > r.width / 2 * deadZone) return Zarn::Geo::AnalogTo4Direction(offset);
  return Zarn::Direction4::None;
}

void TouchDPad::OnPointerDown(const engine::PointerEventData& eventData) {
  if (_hasPointer) return;
  _currentDirection = DirectionOf(eventData.position);
  _hasPointer = true;
  _pointerId = eventData.pointerId;
  onDirectionPressed.Invoke(_currentDirection);
}

void TouchDPad::OnDrag(const engine::PointerEventData& eventData) {
  if (!_hasPointer || eventData.pointerId != _pointerId) return;
  Zarn::Direction4 direction = DirectionOf(eventData.position);
  if (direction == _currentDirection) return;
  // Release goes out before press: TouchDPadAdapter clears its whole state on a release, so the
  // other order would wipe out the new direction.
  onDirectionReleased.Invoke(_currentDirection);
  _currentDirection = direction;
  onDirectionPressed.Invoke(direction);
}

void TouchDPad::OnPointerUp(const engine::PointerEventData& eventData) {
  if (!_hasPointer || eventData.pointerId != _pointerId) return;
  onDirectionReleased.Invoke(_currentDirection);
  _currentDirection = Zarn::Direction4::None;
  _hasPointer = false;
  _pointerId = -1;
}
