/*
 * Drives the camera through animator states whose clips animate two values, "ratio" and "zoom".
 * SetAnimatedValue takes the zoom and turns it into an orthographic size, relative to the size
 * read in Awake. Playing a state replaces the one before it.
 */
#include "map/camera_effects.h"

#include "engine/game_object.h"
#include "presentation/cam_effect_fade.h"

using engine::AnimationClip;

std::shared_ptr<const engine::AnimatorController> CameraEffects::BuildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto clip = [](const char* name, float length, std::initializer_list<engine::Keyframe<float>> ratio,
                 std::initializer_list<engine::Keyframe<float>> zoom) {
    auto c = std::make_shared<AnimationClip>(name, /*loop=*/false);
    c->Value("", "ratio", ratio).Value("", "zoom", zoom).SetLength(length);
    return c;
  };
  constexpr float SHOP_ZOOM = 1.6f, TELEPORT_ZOOM = 2.4f;
  controller->AddState("default", clip("default", 0, {{0, 0}}, {{0, 1}}));
  // No next state is named here or for "fade_out": they stay on their last frame, and IsPlaying
  // stays true, until another state is played.
  controller->AddState("enter_shop", clip("enter_shop", 1, {{0, 0}, {1, 1}}, {{0, 1}, {1, SHOP_ZOOM}}));
  controller->AddState("fade_in", clip("fade_in", 0.5f, {{0, 1}, {0.5f, 0}}, {{0, 1}}), 1, "default");
  controller->AddState("fade_out", clip("fade_out", 1, {{0, 0}, {1, 1}}, {{0, 1}}));
  controller->AddState("exit_shop", clip("exit_shop", 1, {{0, 1}, {1, 0}}, {{0, SHOP_ZOOM}, {1, 1}}), 1, "default");
  // The screen fade covers the jump; the camera only dives into the teleporter and back out.
  controller->AddState("teleport_in", clip("teleport_in", 0.5f, {{0, 0}}, {{0, 1}, {0.5f, TELEPORT_ZOOM}}));
  controller->AddState("teleport_out", clip("teleport_out", 0.5f, {{0, 0}}, {{0, TELEPORT_ZOOM}, {0.5f, 1}}), 1,
                       "default");
  controller->SetDefaultState("default");
  return controller;
}

void CameraEffects::Awake() {
  _camera = GetComponent<engine::Camera>();
  // Read before any effect plays, since every zoom is computed from this size.
  if (_camera) _baseSize = _camera->orthographicSize();
  if (auto* fade = GetComponent<CamEffectFade>()) fade->ratio = 0;
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (animator == nullptr) animator = &gameObject().AddComponent<engine::Animator>();
  _animator = animator;
  if (animator->controller() == nullptr) animator->SetController(BuildController());
}

void CameraEffects::OnEnable() { s_instance = this; }

void CameraEffects::OnDisable() {
  // If another instance has been enabled since, it stays the current one.
  if (s_instance.get() == this) s_instance = nullptr;
}

bool CameraEffects::SetAnimatedValue(std::string_view field, float value) {
  if (field != "zoom") return false;
  if (engine::Camera* camera = _camera.get(); camera != nullptr && value > 0) {
    // With a base size of 5, zoom 2 gives 2.5. The check above keeps zero and negative values out
    // of the division.
    const float size = _baseSize / value;
    if (camera->orthographicSize() != size) camera->SetOrthographicSize(size);
  }
  // The field is claimed even when there is no camera to resize.
  return true;
}

bool CameraEffects::IsPlaying() const {
  const engine::Animator* animator = _animator.get();
  return animator != nullptr && animator->hasState() && !animator->IsInState("default");
}

void CameraEffects::Play(std::string_view state) {
  if (engine::Animator* animator = _animator.get()) animator->Play(state);
}
