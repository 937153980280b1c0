#pragma once
// Moves, scales and recolours scene objects over time, linearly, from their current value to a
// target value. Tweens carry an integer tag, so callers can ask whether any tween of a group still
// runs (the level refuses a new monster rotation while its tag-777 tweens run). The owner advances
// it once per frame with Update; nothing pauses it.
//
// When two tweens animate the same property of one object, the older one is applied last in the
// frame and its value is the one that shows.
#include <cstdint>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "presentation/tween.h"

namespace SimpleTween {

class TweenSystem {
 public:
  TweenSystem() = default;
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // From the object's current world position to `endPosition`. A null instance adds nothing.
  void Position(engine::GameObject* instance, engine::Vec3 endPosition, float duration, int32_t tag = 0);
  // From the object's current local scale.
  void Scale(engine::GameObject* instance, engine::Vec3 endScale, float duration, int32_t tag = 0);
  void Scale(engine::GameObject* instance, float endScale, float duration, int32_t tag = 0);
  // From the colour of the first active UI graphic in the object or below it; every UI graphic
  // there, inactive ones included, takes the colour. Nothing is added without an active graphic.
  void UIColor(engine::GameObject* instance, engine::Color endColor, float duration, int32_t tag = 0);

  void AddTween(const Tween& tween, int32_t tag);
  // Kills the oldest tween of that type on `instance`; it is dropped, unapplied, at the next
  // Update. Nothing happens when none matches.
  void Kill(const engine::GameObject* instance, Tween::TypeID typeID);
  // Killed tweens not yet dropped count too.
  bool IsTagActive(int32_t tag) const;
  void Update(float dt);
  void RemoveTween(int index);

  int count() const { return static_cast<int>(_tweens.size()); }
  const Tween& tween(int index) const { return _tweens[static_cast<size_t>(index)]; }

 private:
  // Running tweens, oldest first; the three lists always change together.
  std::vector<Tween> _tweens;
  std::vector<float> _tweenTimes;
  std::vector<int32_t> _tweenTags;
};

}  // namespace SimpleTween
