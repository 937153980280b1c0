#pragma once
// Four-way direction logic for sticks, touches and map links.
#include "engine/math.h"

namespace Zarn {

enum class Direction4 { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
enum class Direction2 { None = 0, Horizontal = 1, Vertical = 2 };

class Geo {
 public:
  // None for a (near) zero vector; the diagonals resolve as (1,1) Right, (-1,1) Left, (1,-1) and
  // (-1,-1) Down.
  static Direction4 AnalogTo4Direction(engine::Vec2 movement);
  // The stronger axis as `major`, the other as `minor`; a zero vector gives Right and Up.
  static void AnalogTo4Direction(engine::Vec2 movement, Direction4& major, Direction4& minor);
  static engine::Vec2 Direction4ToAnalog(Direction4 direction);
  static Direction4 OppositeDirection(Direction4 direction);
  // Moves `step` towards `target`; true (and exactly the target) once the step reaches it.
  static bool MoveTo(engine::Vec3 pos, engine::Vec3 target, float step, engine::Vec3& newPos);
  static bool MoveTo(engine::Vec2 pos, engine::Vec2 target, float step, engine::Vec2& newPos);
  static engine::Vec2 FitPointInRect(engine::Vec2 point, engine::Vec2 rectMin, engine::Vec2 rectMax);
};

}  // namespace Zarn
