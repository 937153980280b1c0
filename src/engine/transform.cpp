/*
 * Computes where objects are by combining each local placement with those of its parents. World
 * values are not cached: each query walks up the parent chain, so a change to a parent is seen at
 * once and deep trees cost more. For rect transforms the local position is itself derived from the
 * parent's rectangle, the anchors and the anchored position. Setters store their value and request
 * a redraw through Changed.
 */
#include "engine/transform.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/redraw.h"

namespace engine {

// This map is applied first and o second. Moving by 1 in x, then an outer scale of 2 with offset
// 10, gives tx = 2 * 1 + 10 = 12.
Affine2D Affine2D::Then(const Affine2D& o) const {
  Affine2D r;
  r.a = o.a * a + o.c * b;
  r.b = o.b * a + o.d * b;
  r.c = o.a * c + o.c * d;
  r.d = o.b * c + o.d * d;
  r.tx = o.a * tx + o.c * ty + o.tx;
  r.ty = o.b * tx + o.d * ty + o.ty;
  r.tz = tz + o.tz;
  return r;
}

Affine2D Affine2D::Inverse() const {
  Affine2D r;
  float det = a * d - b * c;
  // A map flattened by a zero scale has no inverse; sending x and y to 0 avoids dividing by zero
  // and spreading infinities.
  if (std::fabs(det) < 1e-12f) {
    r.a = r.b = r.c = r.d = 0;
    r.tx = r.ty = 0;
    r.tz = -tz;
    return r;
  }
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the inverted entries computed just above, so it must follow them. For scale 2 and offset
  // 10, a is 0.5 and tx is -5, which takes 16 back to 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

// Scales first, then rotates, then translates. The z scale is not used, as the map only offsets z.
Affine2D Affine2D::FromTRS(Vec3 t, float rotationDegrees, Vec3 s) {
  Affine2D r;
  float radians = rotationDegrees * kPi / 180.0f;
  float cs = rotationDegrees == 0 ? 1.0f : std::cos(radians);
  float sn = rotationDegrees == 0 ? 0.0f : std::sin(radians);
  r.a = cs * s.x;
  r.b = sn * s.x;
  r.c = -sn * s.y;
  r.d = cs * s.y;
  r.tx = t.x;
  r.ty = t.y;
  r.tz = t.z;
  return r;
}

Transform* Transform::parent() const {
  GameObject* p = _owner->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

void Transform::Changed() const { Redraw::MarkDirty(); }

Rect Transform::ParentRect() const {
  Transform* p = parent();
  if (p != nullptr && p->_isRect) return p->rect();
  return {};
}

Vec3 Transform::localPosition() const {
  if (!_isRect) return _localPosition;
  Rect pr = ParentRect();
  // Stretched anchors leave a range, and the pivot picks the point within it. With a parent
  // spanning -100 to 100, anchors 0 to 1 and pivot 0.5, the reference is 0, so an anchored x of 10
  // gives a local x of 10.
  Vec2 anchor = _anchorMin + Vec2::Scale(_anchorMax - _anchorMin, _pivot);
  Vec2 reference = pr.min() + Vec2::Scale(pr.size(), anchor);
  Vec2 p = reference + _anchoredPosition;
  return {p.x, p.y, _localPosition.z};
}

void Transform::SetLocalPosition(Vec3 position) {
  if (_isRect) {
    Vec3 current = localPosition();
    // Shifts the anchored position by the missing distance and leaves the anchors alone: going
    // from x 10 to 25 adds 15. z is not derived from anchors and is stored directly.
    _anchoredPosition += Vec2(position.x - current.x, position.y - current.y);
    _localPosition.z = position.z;
  } else {
    _localPosition = position;
  }
  Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  Changed();
}

void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  Changed();
}

Affine2D Transform::localToWorld() const {
  Affine2D local = Affine2D::FromTRS(localPosition(), _localRotation, _localScale);
  Transform* p = parent();
  return p != nullptr ? local.Then(p->localToWorld()) : local;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  // The local position is expressed in the parent's space, so the parent's map applies and not
  // this object's own.
  return p != nullptr ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 worldPosition) {
  Transform* p = parent();
  SetLocalPosition(p != nullptr ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

Vec3 Transform::lossyScale() const {
  Affine2D m = localToWorld();
  float z = _localScale.z;
  for (Transform* p = parent(); p != nullptr; p = p->parent()) z *= p->_localScale.z;
  // Lengths of the map's columns, so x and y are never negative: a scale of -2 reads as 2. The z
  // product keeps its sign.
  return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d), z};
}

float Transform::rotation() const {
  // A plain sum of angles, not wrapped: 270 under 180 gives 450.
  float r = _localRotation;
  for (Transform* p = parent(); p != nullptr; p = p->parent()) r += p->_localRotation;
  return r;
}

void Transform::SetIsRect(bool isRect) {
  if (_isRect == isRect) return;
  // Read before the flag flips, because localPosition depends on it; this is what keeps the object
  // in place across the switch.
  Vec3 local = localPosition();
  _isRect = isRect;
  if (isRect) {
    _anchoredPosition = {};
    SetLocalPosition(local);
  } else {
    _localPosition = local;
  }
  Changed();
}

void Transform::SetAnchorMin(Vec2 v) {
  _isRect = true;
  _anchorMin = v;
  Changed();
}
void Transform::SetAnchorMax(Vec2 v) {
  _isRect = true;
  _anchorMax = v;
  Changed();
}
void Transform::SetAnchors(Vec2 min, Vec2 max) {
  _isRect = true;
  _anchorMin = min;
  _anchorMax = max;
  Changed();
}
void Transform::SetPivot(Vec2 v) {
  _isRect = true;
  _pivot = v;
  Changed();
}
void Transform::SetAnchoredPosition(Vec2 v) {
  _isRect = true;
  _anchoredPosition = v;
  Changed();
}
void Transform::SetSizeDelta(Vec2 v) {
  _isRect = true;
  _sizeDelta = v;
  Changed();
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
  _isRect = true;
  Rect pr = ParentRect();
  if (axis == 0) {
    // Solves the width formula of rect for the size delta: with a parent width of 200 and anchors
    // 0.25 to 0.75 the anchors cover 100, so a size of 150 needs a delta of 50.
    _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
  } else {
    _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
  }
  Changed();
}

Rect Transform::rect() const {
  Rect pr = ParentRect();
  // The size delta adds to the span covered by the anchors, so a parent width of 200, anchors 0 to
  // 1 and a delta of -20 give 180.
  float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
  float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
  // The pivot is the local origin: a width of 100 with pivot 0.5 starts at x = -50.
  return {-_pivot.x * w, -_pivot.y * h, w, h};
}

void Transform::GetWorldCorners(Vec3 corners[4]) const {
  Rect r = rect();
  // Computed once for the four corners, since each call walks the whole parent chain.
  Affine2D m = localToWorld();
  corners[0] = m.Apply({r.x, r.y, 0});
  corners[1] = m.Apply({r.x, r.y + r.height, 0});
  corners[2] = m.Apply({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.Apply({r.x + r.width, r.y, 0});
}

}  // namespace engine
