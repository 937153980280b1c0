#pragma once
// A chest level's opponent: the treasure chest on the biome's soil. It shakes when a line is
// found and opens at victory.
#include <string_view>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "presentation/view.h"

class ChestBoxView : public View {
 public:
  engine::Handle<engine::UIImage> soil;
  engine::Handle<engine::UIImage> chest;
  engine::Handle<engine::UIImage> godRays;

  void SetSoilSprite(std::string_view spritePath);
  void Shake();
  // Plays the opening frames, then shows the open chest and its rays.
  void Open();
  void ResetChest();
  bool isOpen() const { return _opened; }

 protected:
  void Update() override;

 private:
  float _shakeTime = -1;
  float _openTime = -1;
  bool _opened = false;
  float _restX = 0;
  bool _restKnown = false;
  engine::SpritePtr _opening[3], _open, _closed, _rays0, _rays1;
};
