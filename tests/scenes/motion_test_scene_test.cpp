/*
 * Runs the motion scene on a bare Game for a fixed number of frames, recording the slime's
 * animation states and the deepest fade on the way, then checks both, the work still active at the
 * end, and that nothing was logged as a warning or error.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/game.h"
#include "presentation/effects.h"
#include "presentation/quad_fade.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

// The development scene runs on the game's services: six seconds of it show every motion
// without a warning.
TEST(MotionTestScene, RunsEveryMotionWithoutComplaint) {
  TempDataFolder data;
  engine::Engine engine;
  Game& game = engine::CreateGameObject("Game").AddComponent<Game>();
  game.RunWithoutState();
  engine::SceneManager::RegisterBuilder("motion_test", BuildMotionTestScene);
  // Opened after the game is set up, so only messages from the scene's loading onward count.
  engine::LogCapture log;
  ASSERT_NE(engine::SceneManager::LoadScene("motion_test"), nullptr);
  ASSERT_NE(QuadFade::Get(), nullptr);

  engine::Scene* scene = engine::SceneManager::GetSceneByName("motion_test");
  engine::Animator* slime = scene->FindRoot("Slime Spot")->Find("Slime")->GetComponent<engine::Animator>();
  ASSERT_NE(slime, nullptr);
  std::set<std::string> states;
  float deepestFade = 0;
  for (int frame = 0; frame < 375; ++frame) {
    engine.Tick(0.016f);
    states.insert(slime->currentStateName());
    deepestFade = std::max(deepestFade, Effects::fadeScreenQuad().ratio());
  }
  // The sets must match exactly, so a missing state and an unexpected one both fail.
  EXPECT_EQ(states, (std::set<std::string>{"idle", "hop", "hit"}));
  EXPECT_NEAR(deepestFade, 0.6f, 0.05f);
  EXPECT_TRUE(game.tweener.IsTagActive(901));
  EXPECT_EQ(game.taskRunner.count(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // The runner is static, so the fade is stopped before it can outlast this test.
  Effects::runner().Kill(&Effects::fadeScreenQuad());
}

}  // namespace
