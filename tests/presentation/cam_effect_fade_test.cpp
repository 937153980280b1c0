/*
 * Checks that a camera's fade component passes its ratio to its material and to the global
 * ScreenFade on each tick, and that the blend falls to 0 when either the camera or the component
 * is disabled. The ratio comes from the component's initial value or from an animation clip.
 */
#include "presentation/cam_effect_fade.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screen_fade.h"

namespace {

class CamEffectFadeTest : public ::testing::Test {
 protected:
  // ScreenFade is static and would carry a blend into the next test, so it is cleared here.
  ~CamEffectFadeTest() override { engine::ScreenFade::Set(engine::Color::Black(), 0); }
  engine::Engine _engine;
  engine::GameObject& cameraObject = engine::CreateGameObject("camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  CamEffectFade& fade = cameraObject.AddComponent<CamEffectFade>();
};

TEST_F(CamEffectFadeTest, TheCameraDrawsThroughAFadeMaterialThatFollowsTheRatio) {
  ASSERT_NE(fade.material(), nullptr);
  EXPECT_EQ(fade.material()->shaderName(), "Zarn/CameraEffect/Fade");
  _engine.Tick(0.016f);
  // Nothing has set the ratio, so 0.5 is the component's starting value.
  EXPECT_FLOAT_EQ(fade.material()->GetFloat("_BlendRatio"), 0.5f);
  EXPECT_FLOAT_EQ(engine::ScreenFade::blend(), 0.5f);

  camera.SetEnabled(false);  // a camera that does not render shows no fade
  _engine.Tick(0.016f);
  EXPECT_EQ(engine::ScreenFade::blend(), 0);
  // The camera is enabled again so that the disabled component alone has to account for the zero
  // blend.
  camera.SetEnabled(true);
  fade.SetEnabled(false);
  _engine.Tick(0.016f);
  EXPECT_EQ(engine::ScreenFade::blend(), 0);
}

TEST_F(CamEffectFadeTest, CameraAnimationsDriveTheRatio) {
  auto clip = std::make_shared<engine::AnimationClip>("fade_out", false);
  clip->Value("", "ratio", {{0, 0}, {1, 1}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("fade_out", clip);
  cameraObject.AddComponent<engine::Animator>().SetController(controller);
  // The clip runs from 0 to 1 over one second, so 0.25 s gives 0.25. The blend matches within the
  // same tick, so the animator must write before the fade reads.
  _engine.Tick(0.25f);
  EXPECT_FLOAT_EQ(fade.ratio, 0.25f);
  EXPECT_FLOAT_EQ(engine::ScreenFade::blend(), 0.25f);
}

}  // namespace
