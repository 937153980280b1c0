/*
 * Shows a chest that shakes, opens frame by frame and then glows. ResetChest loads the sprites, so
 * it has to run before the first opening. Open only starts a clock, _openTime, which is negative
 * while no opening runs; Update advances it, and at the end calls Opened for the particles.
 */
#include "level/chest_box_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/time.h"
#include "presentation/fx_manager.h"

namespace {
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
  // _open doubles as the mark that the sprites are loaded, so later resets skip the lookups.
  if (!_open) {
    for (int i = 0; i < 3; ++i) _opening[i] = engine::SpriteLibrary::Get(OPENING[i]);
    _open = engine::SpriteLibrary::Get("Sprites/Chest/open");
    _closed = engine::SpriteLibrary::Get("Sprites/Chest/closed");
    _rays0 = engine::SpriteLibrary::Get("Sprites/Chest/god_rays_0");
    _rays1 = engine::SpriteLibrary::Get("Sprites/Chest/god_rays_1");
  }
  _openTime = -1;
  _opened = false;
  // Stepping by the full duration carries the shake to its end instead of leaving it partway.
  if (AnimShake* s = shake.get(); s != nullptr && s->IsPlaying()) s->Step(s->duration);
  if (engine::UIImage* c = chest.get()) c->SetSprite(_closed);
  if (engine::UIImage* rays = godRays.get()) rays->SetEnabled(false);
}

void ChestBoxView::Shake() {
  if (_opened || _openTime >= 0) return;
  if (AnimShake* s = shake.get()) s->Play();
}

void ChestBoxView::Open(int rewardGold) {
  // Ignored during and after an opening; only ResetChest makes the chest ready to open again.
  if (_opened || _openTime >= 0) return;
  // It opens standing still.
  if (AnimShake* s = shake.get(); s != nullptr && s->IsPlaying()) s->Step(s->duration);
  _rewardGold = rewardGold;
  _openTime = 0;
}

void ChestBoxView::Opened() {
  FxManager* fx = FxManager::Get();
  engine::UIImage* c = chest.get();
  if (fx == nullptr || c == nullptr) return;
  const engine::Vec3 mouth = c->transform().position() + engine::Vec3{0, 40, 0};
  fx->Spawn(FxID::ChestSparkle, mouth);
  // One coin per gold up to the cap; zero or a negative reward spawns none.
  const int coins = std::min(_rewardGold, COIN_PARTICLES);
  for (int i = 0; i < coins; ++i) {
    // Centres the row on the mouth, outer coins lower: three coins get x of -44, 0 and 44, and y
    // of -13.2, 0 and -13.2.
    const float x = (static_cast<float>(i) - static_cast<float>(coins - 1) / 2) * 44;
    fx->Spawn(FxID::Coin, mouth + engine::Vec3{x, std::abs(x) * -0.3f, 0});
  }
}

void ChestBoxView::Update() {
  engine::UIImage* c = chest.get();
  if (c == nullptr) return;
  const float dt = engine::Time::deltaTime();
  if (_openTime >= 0) {
    _openTime += dt;
    // At 0.25 s this gives 2, the last opening sprite; from about 0.36 s the chest is open.
    const int frame = static_cast<int>(_openTime / OPEN_FRAME);
    if (frame < 3) {
      c->SetSprite(_opening[frame]);
    } else {
      c->SetSprite(_open);
      if (engine::UIImage* rays = godRays.get()) rays->SetEnabled(true);
      _opened = true;
      // Ends the clock so that this branch, and the particles with it, runs once per opening.
      _openTime = -1;
      Opened();
    }
  }
  if (_opened) {
    if (engine::UIImage* rays = godRays.get()) {
      // Swaps the rays every 0.3 s: at time 0.75 the remainder is 0.15, giving the first sprite,
      // and at 1.0 it is 0.4, giving the second.
      const bool second = std::fmod(engine::Time::time(), 0.6) > 0.3;
      rays->SetSprite(second ? _rays1 : _rays0);
    }
  }
}
