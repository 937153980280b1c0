/*
 * Plays one effect from the time elapsed since Play. The first step captures the starting position
 * and size, and each later step derives frame, place, size and opacity from those values rather
 * than from the previous step, so nothing accumulates. The object is destroyed once the lifetime
 * is reached or when it has no template.
 */
#include "presentation/fx_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The longer side decides, and the result is square. For a 32-texel sprite, 100 gives round(3.125)
// = 3 and so 96; a size of 10 still gives 32, because the enlargement never drops below 1.
engine::Vec2 FxSprite::SnappedSize(engine::Vec2 size, const engine::Sprite* sprite) {
  const float texels = sprite != nullptr ? std::max(sprite->rect().width, sprite->rect().height) : 0;
  if (texels <= 0) return {std::round(size.x), std::round(size.y)};
  // Whole enlargements of the art: crisp pixels, and copies the software renderer draws fast
  // (an uneven enlargement is drawn as textured triangles, pixel by pixel).
  const float side = std::max(size.x, size.y);
  const float whole = std::max(1.0f, std::round(side / texels)) * texels;
  return {whole, whole};
}

void FxSprite::Play(engine::GameObject* target) {
  _target = target;
  _time = 0;
}

void FxSprite::Start() {
  // Step may have called this already; capturing again would take a moved position as the start.
  if (_started) return;
  _start = transform().anchoredPosition();
  _baseSize = transform().sizeDelta();
  _startWorld = transform().position();
  _started = true;
}

void FxSprite::Update() { Step(engine::Time::deltaTime()); }

void FxSprite::Step(float dt) {
  if (!_started) Start();
  const FxTemplate* t = fxTemplate;
  if (t == nullptr) {
    engine::Destroy(&gameObject());
    return;
  }
  _time += dt;
  if (_time >= t->lifetime) {
    engine::Destroy(&gameObject());
    return;
  }
  // Below 1 here, since reaching the lifetime has already returned.
  const float k = _time / t->lifetime;
  const int count = static_cast<int>(frames.size());
  int frame = -1;
  if (count > 0) {
    // Looping, 4 frames of 0.1 s at 0.55 s show frame 5 % 4 = 1. Spread over the life, k = 0.6
    // shows frame 2.
    frame = t->frameDuration > 0 ? static_cast<int>(_time / t->frameDuration) % count
                                 : std::min(static_cast<int>(k * static_cast<float>(count)), count - 1);
  }
  auto* image = GetComponent<engine::UIImage>();
  if (frame != _shown && image != nullptr && frame >= 0) {
    _shown = frame;
    image->SetSprite(frames[static_cast<size_t>(frame)]);
  }
  const float m = t->move.Evaluate(k);
  if (const engine::GameObject* target = _target.get()) {
    // The target's position is read at each step, so a moving target is followed. Clamping stops
    // the curve from carrying the effect past it.
    transform().SetPosition(engine::Vec3::Lerp(_startWorld, target->transform().position(), engine::Clamp01(m)));
  } else {
    // Whole canvas units: pixel art does not shimmer between pixels as it drifts.
    transform().SetAnchoredPosition({std::round(_start.x + t->drift.x * m), std::round(_start.y + t->drift.y * m)});
  }
  const float s = t->scale.Evaluate(k);
  // Uses the sprite chosen above, so the size fits the current frame.
  transform().SetSizeDelta(SnappedSize(_baseSize * s, image != nullptr ? image->sprite().get() : nullptr));
  const float alpha = engine::Clamp01(t->alpha.Evaluate(k));
  if (image != nullptr) image->SetColor({1, 1, 1, alpha});
  for (int i = 0; i < gameObject().childCount(); ++i) {
    if (auto* text = gameObject().child(i)->GetComponent<engine::UIText>()) {
      engine::Color c = text->color();
      c.a = alpha;
      text->SetColor(c);
    }
  }
}
