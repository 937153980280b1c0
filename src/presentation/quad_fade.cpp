/*
 * Publishes the enabled quad through a shared handle and turns a blend ratio into the image's
 * enabled flag and alpha.
 */
#include "presentation/quad_fade.h"

#include <limits>

#include "engine/game_object.h"
#include "engine/log.h"

void QuadFade::Awake() {
  _image = GetComponent<engine::UIImage>();
  if (!_image) engine::Log::Error("The fade quad \"{0}\" has no image to fade.", gameObject().name());
}

void QuadFade::OnEnable() { s_instance = this; }

void QuadFade::OnDisable() {
  // With two quads enabled, the later one holds the handle, so disabling the earlier one must not
  // clear it.
  if (s_instance.get() == this) s_instance = nullptr;
}

void QuadFade::SetBlendRatio(float ratio) {
  engine::UIImage* image = _image.get();
  if (image == nullptr) return;
  image->SetEnabled(ratio > std::numeric_limits<float>::denorm_min());
  engine::Color color = image->color();
  color.a = ratio;
  image->SetColor(color);
}
