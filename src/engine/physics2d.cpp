/*
 * Answers point queries by walking one shared list of enabled colliders from back to front. The
 * list stays sorted by the number each collider draws in Awake, so Awake must run before OnEnable.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {

namespace {

// Enabled colliders by creation order: the last one is the topmost.
std::vector<Collider2D*>& EnabledColliders() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}
long long g_nextCreation = 0;

}  // namespace

void Collider2D::Awake() { _creation = ++g_nextCreation; }

void Collider2D::OnEnable() {
  auto& colliders = EnabledColliders();
  // Finds the collider's old place: with 1 and 3 listed, 2 goes between them. Switching a collider
  // off and on therefore does not raise it to the top.
  auto at = std::upper_bound(colliders.begin(), colliders.end(), _creation,
                             [](long long creation, const Collider2D* c) { return creation < c->_creation; });
  colliders.insert(at, this);
}

void Collider2D::OnDisable() { std::erase(EnabledColliders(), this); }

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  Vec3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
  // In local space a rotated box is axis-aligned again, so comparing with half the size is enough.
  // Points on the edge count as inside.
  Vec2 p = local.xy() - offset();
  return std::fabs(p.x) <= _size.x * 0.5f && std::fabs(p.y) <= _size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Transform& t = transform();
  Vec2 center = t.TransformPoint(Vec3(offset())).xy();
  Vec3 scale = t.lossyScale();
  // Mirroring makes a scale negative, hence fabs: radius 0.5 at scale (-2, 1) gives 1.
  float r = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return (worldPoint - center).SqrLength() <= r * r;
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
  const auto& colliders = EnabledColliders();
  // Testing before decrementing lets the unsigned index end at 0 without wrapping, and skips an
  // empty list.
  for (size_t i = colliders.size(); i-- > 0;) {
    if (colliders[i]->OverlapPoint(worldPoint)) return colliders[i];
  }
  return nullptr;
}

void Physics2D::OverlapPointAll(Vec2 worldPoint, std::vector<Collider2D*>& out) {
  out.clear();
  const auto& colliders = EnabledColliders();
  for (size_t i = colliders.size(); i-- > 0;) {
    if (colliders[i]->OverlapPoint(worldPoint)) out.push_back(colliders[i]);
  }
}

}  // namespace engine
