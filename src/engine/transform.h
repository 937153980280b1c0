#pragma once
// Placement of a game object: position, scale and rotation around z relative to its parent.
// Objects under a UI canvas also carry a rectangle (anchors, pivot, size), as UI layouts need:
// their local position is then derived from the anchors and the anchored position.
#include "engine/math.h"

namespace engine {

class GameObject;

// 2D affine map plus a z offset: world = (a*x + c*y + tx, b*x + d*y + ty, z + tz).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D Then(const Affine2D& outer) const;  // outer ∘ this
  Affine2D Inverse() const;
  static Affine2D FromTRS(Vec3 translation, float rotationDegrees, Vec3 scale);
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_owner; }
  Transform* parent() const;

  // Local placement.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale);
  float localRotation() const { return _localRotation; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees);

  // World placement.
  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  Vec3 lossyScale() const;
  float rotation() const;
  Affine2D localToWorld() const;
  Affine2D worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().Apply(world); }

  // Rectangle layout. A rect transform's parent rectangle is its parent's rect when the parent
  // is a rect transform, else a zero-size rectangle at the parent's origin. Setting any of the
  // rect values makes the transform a rect transform (keeping what was set, with no conversion),
  // so layouts can be written in any order.
  bool isRect() const { return _isRect; }
  void SetIsRect(bool isRect);
  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Sets the size on one axis (0 = horizontal, 1 = vertical) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 corners[4]) const;

 private:
  Rect ParentRect() const;
  void Changed() const;

  GameObject* _owner;
  Vec3 _localPosition;
  Vec3 _localScale{1, 1, 1};
  float _localRotation = 0;
  bool _isRect = false;
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition;
  Vec2 _sizeDelta{100, 100};
};

}  // namespace engine
