#pragma once
// A chest level's opponent: the treasure chest on the biome's soil. It shakes when a line is
// found (its AnimShake) and opens at victory, sparkling, with coins flying out when it holds gold.
#include <string_view>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "presentation/anim_shake.h"
#include "presentation/view.h"

class ChestBoxView : public View {
 public:
  engine::Handle<engine::UIImage> soil;
  engine::Handle<engine::UIImage> chest;
  engine::Handle<engine::UIImage> godRays;
  engine::Handle<AnimShake> shake;
  // Coins that fly out of the opened chest, at most.
  static constexpr int COIN_PARTICLES = 5;

  void SetSoilSprite(std::string_view spritePath);
  void Shake();
  // Plays the opening frames, then shows the open chest and its rays; coins fly out when
  // `rewardGold` is above 0.
  void Open(int rewardGold = 0);
  void ResetChest();
  bool isOpen() const { return _opened; }

 protected:
  void Update() override;

 private:
  void Opened();

  float _openTime = -1;
  int _rewardGold = 0;
  bool _opened = false;
  engine::SpritePtr _opening[3], _open, _closed, _rays0, _rays1;
};
