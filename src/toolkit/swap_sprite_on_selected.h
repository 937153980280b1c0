#pragma once
// Swaps its image's sprite while its object is selected (the notifier on the same object).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zarn {

class SwapSpriteOnSelected : public engine::Component {
 public:
  engine::SpritePtr spriteSelected;
  engine::SpritePtr spriteDeselected;  // remembered from the image when selected
  engine::Handle<engine::UIImage> image;

 protected:
  void Awake() override;
};

}  // namespace Zarn
