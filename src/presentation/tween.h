#pragma once
// One running tween: a value record the TweenSystem keeps in its list. It moves (world position),
// scales (local scale) or recolours (every UI graphic of the object and its descendants) its
// target linearly from a start to an end value over `duration` seconds. The target is a handle:
// a tween whose object has been destroyed reads a null target and is dropped, never applied.
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace SimpleTween {

struct Tween {
  enum class TypeID { Position = 0, Scale = 1, UIColor = 2 };
  using GraphicList = std::vector<engine::Handle<engine::Graphic>>;

  TypeID typeID = TypeID::Position;
  // Null marks a killed tween (or one whose object is gone).
  engine::Handle<engine::GameObject> target;
  // UIColor only: taken from the pool by Prepare, given back by Cleanup.
  GraphicList* targetGraphics = nullptr;
  engine::Vec3 positionStart, positionEnd;
  engine::Vec3 scaleStart, scaleEnd;
  engine::Color colorStart, colorEnd;
  float duration = 0;

  // The target's transform; null once the target is gone (never kept across frames).
  engine::Transform* targetTransform() const;

  void Kill() { target.Reset(); }
  void Prepare();
  void Cleanup();
  // Applies the tween at `time` seconds since it started; true once it has finished. A duration
  // of 0 or less lands on the end value at once.
  bool Apply(float time);
  void Apply_Position(float k);
  void Apply_Scale(float k);
  void Apply_UIColor(float k);
};

}  // namespace SimpleTween
