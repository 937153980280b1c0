/*
 * Converts between movement vectors and four directions, and steps or clamps points. The functions
 * keep no state, and up is positive y throughout.
 */
#include "foundation/geo.h"

#include <cmath>

namespace Zarn {

// The two diagonals cut the plane into four quarters. Exactly on a diagonal, up-right gives Right,
// up-left gives Left, and both lower ones give Down.
Direction4 Geo::AnalogTo4Direction(engine::Vec2 movement) {
  if (movement.Length() <= 0.00001f) return Direction4::None;
  const float x = movement.x;
  const float y = movement.y;
  if (y > x) return y > -x ? Direction4::Up : Direction4::Left;
  return y > -x ? Direction4::Right : Direction4::Down;
}

// Never gives None: (-3, 1) yields major Left and minor Up, ties favour the horizontal, and a zero
// vector yields Right and Up.
void Geo::AnalogTo4Direction(engine::Vec2 movement, Direction4& major, Direction4& minor) {
  const Direction4 vertical = movement.y < 0 ? Direction4::Down : Direction4::Up;
  const Direction4 horizontal = movement.x < 0 ? Direction4::Left : Direction4::Right;
  if (std::fabs(movement.x) >= std::fabs(movement.y)) {
    major = horizontal;
    minor = vertical;
  } else {
    major = vertical;
    minor = horizontal;
  }
}

engine::Vec2 Geo::Direction4ToAnalog(Direction4 direction) {
  switch (direction) {
    case Direction4::Up:
      return {0, 1};
    case Direction4::Down:
      return {0, -1};
    case Direction4::Left:
      return {-1, 0};
    case Direction4::Right:
      return {1, 0};
    default:
      return {0, 0};
  }
}

Direction4 Geo::OppositeDirection(Direction4 direction) {
  switch (direction) {
    case Direction4::Up:
      return Direction4::Down;
    case Direction4::Down:
      return Direction4::Up;
    case Direction4::Left:
      return Direction4::Right;
    case Direction4::Right:
      return Direction4::Left;
    default:
      return Direction4::None;
  }
}

bool Geo::MoveTo(engine::Vec3 pos, engine::Vec3 target, float step, engine::Vec3& newPos) {
  const engine::Vec3 delta = target - pos;
  const float distance = delta.Length();
  // Landing on the target prevents overshoot and, for a step of 0 or more, keeps a zero distance
  // away from the division below. From 0 to 10 with step 4 the calls give 4, 8, then 10 and true.
  if (step >= distance) {
    newPos = target;
    return true;
  }
  newPos = pos + delta * (step / distance);
  return false;
}

bool Geo::MoveTo(engine::Vec2 pos, engine::Vec2 target, float step, engine::Vec2& newPos) {
  engine::Vec3 moved;
  const bool arrived = MoveTo(engine::Vec3(pos), engine::Vec3(target), step, moved);
  newPos = moved.xy();
  return arrived;
}

// Each axis is clamped on its own: (12, -1) in a rectangle from (0, 0) to (10, 5) gives (10, 0).
engine::Vec2 Geo::FitPointInRect(engine::Vec2 point, engine::Vec2 rectMin, engine::Vec2 rectMax) {
  auto fit = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  return {fit(point.x, rectMin.x, rectMax.x), fit(point.y, rectMin.y, rectMax.y)};
}

}  // namespace Zarn
