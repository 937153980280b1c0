#pragma once
// Shows whether the level music is muted: one of two sprites in an image, following the mute
// switch while enabled. The switch is whatever observable the scene hands it (the level state's).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "foundation/property.h"

namespace engine {
class UIImage;
}

class MuteButton : public engine::Component {
 public:
  engine::SpritePtr mutedSprite;
  engine::SpritePtr notMutedSprite;
  engine::Handle<engine::UIImage> imageToSwap;
  Property::PropertyBool* muteSwitch = nullptr;  // lives for the run (a class-wide property)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMuteChanged(Property::PropertyBool muted);
};
