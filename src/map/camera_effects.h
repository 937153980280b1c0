#pragma once
// Full-screen effects of the map played on the main camera: a zoom and a fade to black when the
// hero enters or leaves a shop, a zoom into the teleporter and back out when teleporting. One
// instance, on the camera next to its fade; "default" is the state at rest.
#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/object.h"

class CamEffectFade;

class CameraEffects : public engine::Component, public engine::IAnimatedValues {
 public:
  static CameraEffects* Get() { return s_instance.get(); }

  void PlayTeleportStartAnim() { Play("teleport_in"); }
  void PlayTeleportEndAnim() { Play("teleport_out"); }
  void PlayShopOpenAnim() { Play("enter_shop"); }
  void PlayShopExitAnim() { Play("exit_shop"); }
  void PlayFadeIn() { Play("fade_in"); }
  void PlayFadeOut() { Play("fade_out"); }
  void PlayNoAnim() { Play("default"); }
  // False only in "default".
  bool IsPlaying() const;

  // "zoom": 1 is the camera's own size, 2 shows half as much.
  bool SetAnimatedValue(std::string_view field, float value) override;

  // The six effects and the rest state.
  static std::shared_ptr<const engine::AnimatorController> BuildController();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play(std::string_view state);

  static inline engine::Handle<CameraEffects> s_instance;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Camera> _camera;
  float _baseSize = 5;
};
