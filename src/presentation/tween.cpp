/*
 * Computes and applies one tween's value for a given elapsed time. Prepare and Cleanup bracket the
 * life of a colour tween: the first borrows a pooled list and fills it with handles to the
 * object's graphics, the second gives it back. In between, Apply turns time into a fraction and
 * hands it to the function for the tween's type, which writes the interpolated value to the
 * target.
 */
#include "presentation/tween.h"

#include <algorithm>

#include "presentation/tween_list_pool.h"

namespace SimpleTween {

using GraphicPool = Private::ListPool<engine::Handle<engine::Graphic>>;

namespace {

// Every graphic of the object and its descendants, inactive ones included, without a temporary
// list.
void CollectGraphics(const engine::GameObject& object, Tween::GraphicList& out) {
  for (int i = 0; i < object.componentCount(); ++i) {
    engine::Component* c = object.component(i);
    if (auto* g = dynamic_cast<engine::Graphic*>(c); g != nullptr && !c->isDestroying()) out.emplace_back(g);
  }
  for (int i = 0; i < object.childCount(); ++i) CollectGraphics(*object.child(i), out);
}

}  // namespace

engine::Transform* Tween::targetTransform() const {
  engine::GameObject* object = target.get();
  return object != nullptr ? &object->transform() : nullptr;
}

void Tween::Prepare() {
  // Graphics are gathered once, here, so one added below the object later is not recoloured by
  // this tween.
  if (typeID != TypeID::UIColor) return;
  targetGraphics = GraphicPool::Use();
  if (engine::GameObject* object = target.get()) CollectGraphics(*object, *targetGraphics);
}

void Tween::Cleanup() {
  // The pointer is nulled below so that a second call does nothing; otherwise the same list would
  // enter the pool twice and be lent to two tweens.
  if (targetGraphics == nullptr) return;
  GraphicPool::Dispose(targetGraphics);
  targetGraphics = nullptr;
}

bool Tween::Apply(float time) {
  // With duration 2, time 0.5 gives 0.25 and time 3 is capped to 1, so the last step lands exactly
  // on the end value.
  float k = duration > 0 ? std::min(time / duration, 1.0f) : 1.0f;
  k = std::max(k, 0.0f);
  switch (typeID) {
    case TypeID::Position:
      Apply_Position(k);
      break;
    case TypeID::Scale:
      Apply_Scale(k);
      break;
    case TypeID::UIColor:
      Apply_UIColor(k);
      break;
  }
  return duration <= time;
}

void Tween::Apply_Position(float k) {
  if (engine::Transform* tr = targetTransform()) tr->SetPosition(engine::Vec3::Lerp(positionStart, positionEnd, k));
}

void Tween::Apply_Scale(float k) {
  if (engine::Transform* tr = targetTransform()) tr->SetLocalScale(engine::Vec3::Lerp(scaleStart, scaleEnd, k));
}

void Tween::Apply_UIColor(float k) {
  if (targetGraphics == nullptr) return;
  const engine::Color color = engine::Color::Lerp(colorStart, colorEnd, k);
  // A graphic destroyed while the tween runs is skipped.
  for (const auto& graphic : *targetGraphics) {
    if (engine::Graphic* g = graphic.get()) g->SetColor(color);
  }
}

}  // namespace SimpleTween
