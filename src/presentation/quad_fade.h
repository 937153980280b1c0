#pragma once
// The screen's fade quad: a full-screen UI image whose alpha the screen fade task drives. The
// enabled one is reachable through Get(); a fade asked for while none is enabled shows nothing.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"

class QuadFade : public engine::Component {
 public:
  // The enabled fade quad, or null.
  static QuadFade* Get() { return s_instance.get(); }

  // 0 hides the image; above 0 shows it with that alpha, keeping its red, green and blue.
  void SetBlendRatio(float ratio);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::UIImage> _image;
  static inline engine::Handle<QuadFade> s_instance;
};
