#pragma once
// 2D colliders for point queries (pointer clicks on world objects). No simulation.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }
  // Whether a world point lies inside, honouring the transform's position, rotation and scale.
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  Vec2 _offset;
  long long _creation = 0;
};

// A rectangle of `size` centred on `offset`, in the object's local space.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  bool OverlapPoint(Vec2 worldPoint) const override;

 private:
  Vec2 _size{1, 1};
};

// A circle of `radius` around `offset`; the radius scales with the larger of |scale x|, |scale y|.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  bool OverlapPoint(Vec2 worldPoint) const override;

 private:
  float _radius = 0.5f;
};

class Physics2D {
 public:
  // The topmost enabled collider containing the point: the one created last wins. nullptr if none.
  static Collider2D* OverlapPoint(Vec2 worldPoint);
  // Clears `out`, then lists every enabled collider containing the point, topmost first.
  static void OverlapPointAll(Vec2 worldPoint, std::vector<Collider2D*>& out);
};

}  // namespace engine
