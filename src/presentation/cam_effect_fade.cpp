/*
 * Passes `ratio` through the material to the screen fade in every LateUpdate. The screen fade is
 * shared state, so `_shown` records what this component last set there and keeps its zero from
 * erasing a fade put up elsewhere.
 */
#include "presentation/cam_effect_fade.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/screen_fade.h"

void CamEffectFade::Awake() {
  _camera = GetComponent<engine::Camera>();
  if (!_camera)
    engine::Log::Warning("The camera fade on \"{0}\" has no camera; it shows nothing.", gameObject().name());
  CreateMaterialIfMissing();
}

void CamEffectFade::CreateMaterialIfMissing() {
  if (_material == nullptr) _material = std::make_unique<engine::Material>(SHADER);
}

bool CamEffectFade::SetAnimatedValue(std::string_view field, float value) {
  if (field != "ratio") return false;
  ratio = value;
  return true;
}

void CamEffectFade::LateUpdate() {
  CreateMaterialIfMissing();
  _material->SetFloat(BLEND_RATIO, ratio);
  const engine::Camera* camera = _camera.get();
  // A camera that does not render shows no effect.
  Show(camera != nullptr && camera->isActiveAndEnabled() ? _material->GetFloat(BLEND_RATIO) : 0);
}

void CamEffectFade::OnDisable() { Show(0); }

void CamEffectFade::Show(float blend) {
  blend = engine::Clamp01(blend);
  // Only the fade this component put up is taken down.
  if (blend == _shown && engine::ScreenFade::blend() == blend) return;
  // Nothing of this component's is up, so a nonzero shared blend belongs to other code and stays.
  if (blend == 0 && _shown == 0) return;
  engine::ScreenFade::Set(color, blend);
  _shown = blend;
}
