#pragma once
// A camera post-process fade: the camera's picture drawn through a material of the shader
// "Zarn/CameraEffect/Fade", whose float "_BlendRatio" (0 clear, 1 fully faded) the component
// keeps equal to `ratio`. The engine's full-screen fade pass draws it, over the world and under
// the UI canvases. `ratio` is driven from outside: camera animations animate the value "ratio".
#include <memory>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/material.h"

class CamEffectFade : public engine::Component, public engine::IAnimatedValues {
 public:
  static constexpr const char* SHADER = "Zarn/CameraEffect/Fade";
  static constexpr const char* BLEND_RATIO = "_BlendRatio";

  float ratio = 0.5f;
  engine::Color color = engine::Color::Black();

  // Built at creation, and again whenever it is missing.
  const engine::Material* material() const { return _material.get(); }

  bool SetAnimatedValue(std::string_view field, float value) override;

 protected:
  void Awake() override;
  // The last pass of the frame before the picture is drawn: what the camera renders with.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void CreateMaterialIfMissing();
  void Show(float blend);

  std::unique_ptr<engine::Material> _material;
  engine::Handle<engine::Camera> _camera;
  float _shown = 0;
};
