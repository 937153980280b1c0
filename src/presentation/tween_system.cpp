/*
 * Owns the running tweens and advances them. Position, Scale and UIColor record the target's
 * current value as the start and go through AddTween, which appends to three parallel lists:
 * records, elapsed times and tags. Update adds the frame time to every entry, applies the tweens
 * and has RemoveTween drop finished or targetless ones from all three lists. Kill only clears the
 * target handle, so the entry stays until the next Update.
 */
#include "presentation/tween_system.h"

namespace SimpleTween {

TweenSystem::~TweenSystem() {
  // Colour tweens still running hold pooled graphic lists, which go back here for later tweens to
  // use.
  for (Tween& tween : _tweens) tween.Cleanup();
}

void TweenSystem::Position(engine::GameObject* instance, engine::Vec3 endPosition, float duration, int32_t tag) {
  if (instance == nullptr) return;
  Tween tween;
  tween.typeID = Tween::TypeID::Position;
  tween.target = instance;
  tween.positionStart = instance->transform().position();
  tween.positionEnd = endPosition;
  tween.duration = duration;
  AddTween(tween, tag);
}

void TweenSystem::Scale(engine::GameObject* instance, engine::Vec3 endScale, float duration, int32_t tag) {
  if (instance == nullptr) return;
  Tween tween;
  tween.typeID = Tween::TypeID::Scale;
  tween.target = instance;
  tween.scaleStart = instance->transform().localScale();
  tween.scaleEnd = endScale;
  tween.duration = duration;
  AddTween(tween, tag);
}

void TweenSystem::Scale(engine::GameObject* instance, float endScale, float duration, int32_t tag) {
  Scale(instance, engine::Vec3{endScale, endScale, endScale}, duration, tag);
}

void TweenSystem::UIColor(engine::GameObject* instance, engine::Color endColor, float duration, int32_t tag) {
  if (instance == nullptr) return;
  const engine::Graphic* first = instance->GetComponentInChildren<engine::Graphic>();
  if (first == nullptr) return;
  Tween tween;
  tween.typeID = Tween::TypeID::UIColor;
  tween.target = instance;
  // All graphics share this one start colour, so those with another colour jump to it when the
  // tween begins.
  tween.colorStart = first->color();
  tween.colorEnd = endColor;
  tween.duration = duration;
  AddTween(tween, tag);
}

void TweenSystem::AddTween(const Tween& tween, int32_t tag) {
  Tween& added = _tweens.emplace_back(tween);
  // The record passed in may already point to a list; two entries must not give the same one back
  // to the pool.
  added.targetGraphics = nullptr;
  added.Prepare();
  _tweenTimes.push_back(0);
  _tweenTags.push_back(tag);
}

void TweenSystem::Kill(const engine::GameObject* instance, Tween::TypeID typeID) {
  if (instance == nullptr) return;
  for (Tween& tween : _tweens) {
    // A killed tween has a null target and no longer matches, so a second Kill reaches the next
    // oldest one.
    if (tween.typeID == typeID && tween.target.get() == instance) {
      tween.Kill();
      return;
    }
  }
}

bool TweenSystem::IsTagActive(int32_t tag) const {
  for (int32_t t : _tweenTags) {
    if (t == tag) return true;
  }
  return false;
}

void TweenSystem::Update(float dt) {
  // Time grows before anything is applied, so a new tween first shows its value one step in, not
  // its start value.
  for (float& time : _tweenTimes) time += dt;
  // Newest first: removal stays safe, and the oldest tween of a property is applied last.
  for (int i = count() - 1; i >= 0; --i) {
    Tween& tween = _tweens[static_cast<size_t>(i)];
    if (!tween.target || tween.Apply(_tweenTimes[static_cast<size_t>(i)])) RemoveTween(i);
  }
}

void TweenSystem::RemoveTween(int index) {
  if (index < 0 || index >= count()) return;
  const auto at = static_cast<size_t>(index);
  // The record has no destructor, so erasing it before Cleanup would lose track of the borrowed
  // list.
  _tweens[at].Cleanup();
  _tweens.erase(_tweens.begin() + index);
  _tweenTimes.erase(_tweenTimes.begin() + index);
  _tweenTags.erase(_tweenTags.begin() + index);
}

}  // namespace SimpleTween
