/*
 * Checks that deferred scenes are built one per engine tick, in the order they were deferred, and
 * that their readiness can be asked for in between. The fixture registers two small builders that
 * write "frame:name" into one shared list, so a test reads both order and timing from it. A test
 * calls Defer first, then Start or Ready, then Frame once for each build it expects; a Defer after
 * Start is refused.
 */
#include "game/deferred_scenes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace {

class DeferredScenesTest : public ::testing::Test {
 protected:
  DeferredScenesTest() {
    for (const char* name : {"First", "Second"}) {
      // The lambda copies a pointer to a string literal, so the name is still valid when the
      // builder runs long after this loop.
      engine::SceneManager::RegisterBuilder(name, [this, name](engine::Scene& scene) {
        built.push_back(std::to_string(frame) + ":" + name);
        scene.CreateGameObject("root");
      });
    }
  }
  void Frame() {
    ++frame;
    engine.Tick(1.0f / 60);
  }
  // The scene's callback logs "frame:name" too, after the build.
  DeferredScenes::LoadedCallback Told() {
    return
        [this](engine::Scene& scene, long long) { built.push_back(std::to_string(frame) + ":told " + scene.name()); };
  }

  engine::Engine engine;
  engine::LogCapture log;
  int frame = 0;
  std::vector<std::string> built;
  // Declared last and so destroyed first, while the engine and the list that its callbacks write
  // to still exist.
  DeferredScenes deferred;
};

TEST_F(DeferredScenesTest, StartedScenesAreBuiltOneAFrameInOrderAndReadyOnceBuilt) {
  deferred.Defer("First", Told());
  deferred.Defer("Second", Told());
  Frame();
  EXPECT_TRUE(built.empty()) << "nothing is built before Start";
  deferred.Start();
  EXPECT_FALSE(deferred.Ready("Second"));
  EXPECT_TRUE(deferred.Ready("Elsewhere")) << "a scene that is not deferred is never waited for";
  Frame();
  EXPECT_EQ(built, (std::vector<std::string>{"2:First", "2:told First"}));
  EXPECT_TRUE(deferred.Ready("First"));
  EXPECT_FALSE(deferred.Ready("Second"));
  Frame();
  EXPECT_TRUE(deferred.Ready("Second"));
  EXPECT_TRUE(deferred.done());
  deferred.Start();
  Frame();
  EXPECT_EQ(built.size(), 4u) << "a second Start builds nothing again";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DeferredScenesTest, AskingForAWaitingSceneStartsTheLoads) {
  deferred.Defer("First");
  deferred.Defer("Second");
  EXPECT_FALSE(deferred.started());
  // Asking is enough to start the loads: no Start follows, yet both scenes get built, and First
  // still comes before the one asked for.
  EXPECT_FALSE(deferred.Ready("Second"));
  EXPECT_TRUE(deferred.started());
  Frame();
  Frame();
  EXPECT_EQ(built, (std::vector<std::string>{"1:First", "2:Second"}));
  EXPECT_TRUE(deferred.Ready("Second"));
}

TEST_F(DeferredScenesTest, ASceneThatCannotBeBuiltIsNotWaitedForAndTheNextStillComes) {
  deferred.Defer("Missing");
  deferred.Defer("Second");
  deferred.Start();
  Frame();
  EXPECT_TRUE(deferred.Ready("Missing")) << "the state goes on and reports what is missing";
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
  Frame();
  // The failed scene uses up frame 1, so Second is built in frame 2.
  EXPECT_EQ(built, (std::vector<std::string>{"2:Second"}));
}

TEST_F(DeferredScenesTest, DeferringTooLateOrTwiceIsRefused) {
  deferred.Defer("First");
  deferred.Defer("First");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  deferred.Start();
  deferred.Defer("Second");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  Frame();
  Frame();
  EXPECT_EQ(built, (std::vector<std::string>{"1:First"}));
  EXPECT_TRUE(deferred.done());
}

TEST_F(DeferredScenesTest, ABuildQueuedForAGameThatIsGoneDoesNothing) {
  std::optional<DeferredScenes> gone;
  gone.emplace();
  gone->Defer("First");
  gone->Start();
  // The build is already queued with the engine here, so the queued work has to notice that its
  // owner is gone.
  gone.reset();
  Frame();
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(engine::SceneManager::GetSceneByName("First"), nullptr);
}

}  // namespace
