#pragma once
// Swaps its image's sprite while its object is selected (the notifier on the same object).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "toolkit/selection_notifier.h"

namespace Zarn {

class SwapSpriteOnSelected : public engine::Component {
 public:
  engine::SpritePtr spriteSelected;
  engine::SpritePtr spriteDeselected;  // remembered from the image when selected
  engine::Handle<engine::UIImage> image;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<SelectionNotifier> _notifier;
  int _selectedConnection = 0;
  int _deselectedConnection = 0;
};

}  // namespace Zarn
