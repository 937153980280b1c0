/*
 * Builds and plays the short sprite effects of the level screen. Spawn looks up the recipe of an
 * id, creates a child object with an image and an optional label, and copies the recipe's numbers
 * into its FxSprite. From then on FxSprite runs alone: its Update picks the frame, drifts, fades
 * and finally destroys the object.
 */
#include "level/fx_manager.h"

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

struct Recipe {
  const char* frames[4];
  int count;
  float size;  // canvas units
  float lifetime;
  engine::Vec2 drift;
  engine::Color textColor;
};

Recipe RecipeOf(FxID id) {
  switch (id) {
    case FxID::Coin:
      return {
          {"Sprites/Hud/coin_spin_0", "Sprites/Hud/coin_spin_1", "Sprites/Hud/coin_spin_2", "Sprites/Hud/coin_spin_3"},
          4,
          48,
          0.7f,
          {0, 160},
          {1, 0.86f, 0.3f, 1}};
    case FxID::CoinLoss:
      return {{"Sprites/Hud/coin", nullptr, nullptr, nullptr}, 1, 56, 1.0f, {0, -90}, {0.95f, 0.3f, 0.25f, 1}};
    case FxID::HitMiss:
      return {{"Sprites/Fx/miss_0", "Sprites/Fx/miss_1", nullptr, nullptr}, 2, 140, 0.5f, {0, 40}, {1, 1, 1, 1}};
    case FxID::HitNormal:
      return {{"Sprites/Fx/hit_0", "Sprites/Fx/hit_1", "Sprites/Fx/hit_2", nullptr}, 3, 150, 0.4f, {}, {1, 1, 1, 1}};
    case FxID::HitCritical:
      return {{"Sprites/Fx/critical_0", "Sprites/Fx/critical_1", "Sprites/Fx/critical_2", "Sprites/Fx/critical_3"},
              4,
              200,
              0.5f,
              {},
              {1, 1, 1, 1}};
    case FxID::BossSpecial:
      return {{"Sprites/Fx/thunder_0", "Sprites/Fx/thunder_1", "Sprites/Fx/thunder_2", nullptr},
              3,
              160,
              0.45f,
              {},
              {1, 1, 1, 1}};
    case FxID::Poof:
      return {{"Sprites/Fx/poof_0", "Sprites/Fx/poof_1", "Sprites/Fx/poof_2", "Sprites/Fx/poof_3"},
              4,
              220,
              0.5f,
              {},
              {1, 1, 1, 1}};
  }
  // An id outside the enum gets no frames and no lifetime, so its effect is destroyed in its first
  // Update.
  return {{nullptr, nullptr, nullptr, nullptr}, 0, 0, 0, {}, {1, 1, 1, 1}};
}

}  // namespace

engine::GameObject* FxManager::Spawn(FxID id, engine::Vec3 position, std::string_view text) {
  const Recipe recipe = RecipeOf(id);
  engine::GameObject& o = gameObject().CreateChild("Fx");
  engine::Transform& t = o.transform();
  t.SetIsRect(true);
  t.SetAnchors({0, 0}, {0, 0});
  t.SetSizeDelta({recipe.size, recipe.size});
  // Picture pixels to this object's canvas units.
  const engine::Vec3 local = transform().InverseTransformPoint(position);
  const engine::Rect r = transform().rect();
  // The local point is measured from the pivot, the anchors from the lower left corner, so the
  // rect's origin is taken off: with r.x at -400, a local x of -300 becomes 100.
  t.SetAnchoredPosition({local.x - r.x, local.y - r.y});
  auto& image = o.AddComponent<engine::UIImage>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  auto& fx = o.AddComponent<FxSprite>();
  for (int i = 0; i < recipe.count; ++i) fx.frames[i] = engine::SpriteLibrary::Get(recipe.frames[i]);
  fx.frameCount = recipe.count;
  fx.lifetime = recipe.lifetime;
  fx.drift = recipe.drift;
  // The frames share the lifetime evenly: 0.7 s over 4 frames gives 0.175 s each. The max keeps a
  // count of 0 from dividing by zero.
  fx.frameDuration = recipe.lifetime / static_cast<float>(std::max(recipe.count, 1));
  if (!text.empty()) {
    engine::GameObject& label = o.CreateChild("Text");
    engine::Transform& lt = label.transform();
    lt.SetIsRect(true);
    lt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lt.SetSizeDelta({160, 60});
    lt.SetAnchoredPosition({recipe.size * 0.9f, 0});
    auto& label_text = label.AddComponent<engine::UIText>();
    label_text.SetText(text);
    label_text.SetFontFace(engine::FontFace::Bold);
    label_text.SetFontSize(44);
    label_text.SetAlignment(engine::TextAnchor::MiddleLeft);
    label_text.SetColor(recipe.textColor);
    label_text.SetOutline({0.1f, 0.08f, 0.12f, 1}, {2, -2});
    label_text.SetRaycastTarget(false);
  }
  return &o;
}

int FxManager::activeCount() const {
  int n = 0;
  // An effect being destroyed can still be a child, so it is not counted.
  for (int i = 0; i < gameObject().childCount(); ++i) n += gameObject().child(i)->isDestroying() ? 0 : 1;
  return n;
}

void FxSprite::Start() { _start = transform().anchoredPosition(); }

void FxSprite::Update() {
  _time += engine::Time::deltaTime();
  // Tested first, so the divisions by `lifetime` below never meet a zero and the alpha does not
  // fall below 0.
  if (_time >= lifetime) {
    engine::Destroy(&gameObject());
    return;
  }
  const int frame = frameCount > 0 ? std::min(static_cast<int>(_time / frameDuration), frameCount - 1) : -1;
  auto* image = GetComponent<engine::UIImage>();
  if (frame != _shown && image != nullptr && frame >= 0) {
    _shown = frame;
    image->SetSprite(frames[frame]);
  }
  // Computed from the start point, not added up frame by frame, so the path does not depend on the
  // frame rate.
  transform().SetAnchoredPosition(_start + drift * _time);
  if (fades && image != nullptr) {
    const float k = _time / lifetime;
    // Opaque for the first 60% of the life, then linear to 0: at k = 0.8 the alpha is 0.5.
    const float alpha = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
    image->SetColor({1, 1, 1, alpha});
    for (int i = 0; i < gameObject().childCount(); ++i) {
      if (auto* text = gameObject().child(i)->GetComponent<engine::UIText>()) {
        engine::Color c = text->color();
        c.a = alpha;
        text->SetColor(c);
      }
    }
  }
}
