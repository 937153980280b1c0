#include "level/chest_box_view.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/time.h"

namespace {
constexpr float SHAKE_DURATION = 0.35f;
constexpr float OPEN_FRAME = 0.12f;
const char* const OPENING[] = {"Sprites/Chest/opening_0", "Sprites/Chest/opening_1", "Sprites/Chest/opening_2"};
}  // namespace

void ChestBoxView::SetSoilSprite(std::string_view spritePath) {
  engine::UIImage* image = soil.get();
  if (image == nullptr) return;
  engine::SpritePtr sprite = spritePath.empty() ? nullptr : engine::SpriteLibrary::Get(spritePath);
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

void ChestBoxView::ResetChest() {
  if (!_open) {
    for (int i = 0; i < 3; ++i) _opening[i] = engine::SpriteLibrary::Get(OPENING[i]);
    _open = engine::SpriteLibrary::Get("Sprites/Chest/open");
    _closed = engine::SpriteLibrary::Get("Sprites/Chest/closed");
    _rays0 = engine::SpriteLibrary::Get("Sprites/Chest/god_rays_0");
    _rays1 = engine::SpriteLibrary::Get("Sprites/Chest/god_rays_1");
  }
  _shakeTime = _openTime = -1;
  _opened = false;
  if (engine::UIImage* c = chest.get()) {
    c->SetSprite(_closed);
    if (_restKnown) {
      engine::Vec2 p = c->transform().anchoredPosition();
      c->transform().SetAnchoredPosition({_restX, p.y});
    }
  }
  if (engine::UIImage* rays = godRays.get()) rays->SetEnabled(false);
}

void ChestBoxView::Shake() {
  if (_opened || _openTime >= 0) return;
  _shakeTime = 0;
}

void ChestBoxView::Open() {
  if (_opened || _openTime >= 0) return;
  _shakeTime = -1;
  _openTime = 0;
}

void ChestBoxView::Update() {
  engine::UIImage* c = chest.get();
  if (c == nullptr) return;
  if (!_restKnown) {
    _restX = c->transform().anchoredPosition().x;
    _restKnown = true;
  }
  const float dt = engine::Time::deltaTime();
  if (_shakeTime >= 0) {
    _shakeTime += dt;
    const float k = _shakeTime / SHAKE_DURATION;
    const float offset = k >= 1 ? 0 : std::round(10 * (1 - k) * std::sin(k * 6 * engine::kPi));
    engine::Vec2 p = c->transform().anchoredPosition();
    c->transform().SetAnchoredPosition({_restX + offset, p.y});
    if (k >= 1) _shakeTime = -1;
  }
  if (_openTime >= 0) {
    _openTime += dt;
    const int frame = static_cast<int>(_openTime / OPEN_FRAME);
    if (frame < 3) {
      c->SetSprite(_opening[frame]);
    } else {
      c->SetSprite(_open);
      if (engine::UIImage* rays = godRays.get()) rays->SetEnabled(true);
      _opened = true;
      _openTime = -1;
    }
  }
  if (_opened) {
    if (engine::UIImage* rays = godRays.get()) {
      const bool second = std::fmod(engine::Time::time(), 0.6) > 0.3;
      rays->SetSprite(second ? _rays1 : _rays0);
    }
  }
}
