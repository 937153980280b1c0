/*
 * Checks three layers of timed work: a timeline that fires queued calls, a runner that updates
 * tasks, and the full-screen fade that runs on a shared runner. Time is passed in by hand as
 * update steps, so each expected moment can be worked out exactly. The timeline and runner tests
 * append to a log and compare it whole, which pins the order of calls as well as their number. The
 * fade tests read the colour and enabled state of a real image instead.
 */
#include "presentation/timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "presentation/effects.h"
#include "presentation/quad_fade.h"
#include "presentation/task_runner.h"

namespace {

using Calls = std::vector<std::string>;

TEST(TimelineTest, CallsFireWhenTheirTimeHasComeAndTheLastOneFinishesIt) {
  Calls calls;
  Timeline timeline;
  timeline.Call(0.5f, [&] { calls.push_back("a"); });
  timeline.Call(1.0f, [&] { calls.push_back("b"); });
  timeline.Run();
  // The clock adds up steps: 0.6 passes only the first call, and 1.2 passes the second. Update
  // returns true once nothing is left to fire.
  EXPECT_FALSE(timeline.Update(0.6f));
  EXPECT_EQ(calls, (Calls{"a"}));
  EXPECT_TRUE(timeline.Update(0.6f));
  EXPECT_EQ(calls, (Calls{"a", "b"}));
}

TEST(TimelineTest, ACallAtZeroFiresInTheFirstUpdateWhateverItsStep) {
  int calls = 0;
  Timeline timeline;
  timeline.Call(0, [&] { ++calls; });
  timeline.Run();
  EXPECT_TRUE(timeline.Update(0));
  EXPECT_EQ(calls, 1);
}

TEST(TimelineTest, ACallWaitsForEveryCallAddedBeforeIt) {
  Calls calls;
  Timeline timeline;
  timeline.Call(1.0f, [&] { calls.push_back("A"); });
  // Calls are not sorted by time. At 0.75 B is due, but A, added first, still blocks it; at 1.0
  // both fire in the order they were added.
  timeline.Call(0.5f, [&] { calls.push_back("B"); });
  timeline.Run();
  timeline.Update(0.75f);
  EXPECT_TRUE(calls.empty());
  timeline.Update(0.25f);
  EXPECT_EQ(calls, (Calls{"A", "B"}));
}

TEST(TimelineTest, AddingOrCleaningUpFinishesItAndRunReplaysEveryCall) {
  Calls calls;
  Timeline timeline;
  timeline.Call(0, [&] { calls.push_back("a"); });
  timeline.Call(1, [&] { calls.push_back("b"); });
  timeline.Run();
  timeline.Update(0.5f);
  // Cleanup ends the run but keeps the calls, so the next Run starts again from time 0 and fires
  // "a" a second time.
  timeline.Cleanup();
  EXPECT_TRUE(timeline.IsFinished());
  timeline.Run();
  timeline.Update(0.5f);
  timeline.Call(2, [&] { calls.push_back("c"); });  // added while running
  EXPECT_TRUE(timeline.IsFinished());
  // A finished timeline reports true and fires nothing, however large the step; the new call waits
  // for the next Run.
  EXPECT_TRUE(timeline.Update(5));
  timeline.Run();
  timeline.Update(5);
  // The first two runs give one "a" each, the third gives "a", "b" and "c".
  EXPECT_EQ(calls, (Calls{"a", "a", "a", "b", "c"}));
}

TEST(TimelineTest, ArgumentsAreCapturedWhenTheCallIsAdded) {
  enum class Anim { On, Off };
  std::string log;
  Timeline timeline;
  std::string sound = "TELEPORT";
  timeline.Call(
      0, [&](const std::string& id) { log += id + ";"; }, sound);
  timeline.Call(
      0, [&](const std::string& id) { log += id + ";"; }, "literal");
  timeline.Call(
      0, [&](bool a, bool b) { log += std::to_string(a) + std::to_string(b) + ";"; }, true, false);
  timeline.Call(
      0, [&](float a, float b, float c) { log += std::to_string(int(a + b + c)) + ";"; }, 0.5f, 0.f, 1.5f);
  timeline.Call(
      0, [&](Anim a) { log += a == Anim::Off ? "off;" : "on;"; }, Anim::Off);
  // Changed after the call was added, so the log shows "TELEPORT" only if the argument was copied
  // at that point.
  sound = "changed";
  timeline.Run();
  timeline.Update(0);
  // All five calls are due at 0 and fire in one update: true and false print as "10", and 0.5 + 0
  // + 1.5 prints as 2.
  EXPECT_EQ(log, "TELEPORT;literal;10;2;off;");
}

TEST(TimelineTest, ACallThatClearsItsOwnTimelineEndsIt) {
  Timeline timeline;
  int after = 0;
  // The list is emptied while Update is going through it, so Update must not go on to the second
  // call, which was also due at 0.
  timeline.Call(0, [&] { timeline.Clear(); });
  timeline.Call(0, [&] { ++after; });
  timeline.Run();
  EXPECT_TRUE(timeline.Update(0.1f));
  EXPECT_EQ(after, 0);
  EXPECT_EQ(timeline.eventCount(), 0);
}

// Records its calls; finishes after `frames` updates.
class CountingTask : public ITask {
 public:
  // The log is held by reference, so it must outlive the task; the tests declare it before the
  // runner.
  CountingTask(std::string name, Calls& calls, int frames) : _name(std::move(name)), _calls(calls), _frames(frames) {}
  std::function<void()> onUpdate;
  void Run() override { _calls.push_back(_name + ".Run"); }
  bool Update(float) override {
    _calls.push_back(_name + ".Update");
    // Runs before the countdown, so even a task killed from this hook goes on to touch _frames.
    // The object must therefore survive until its Update returns.
    if (onUpdate) onUpdate();
    // With 1 the first update finishes the task, with 2 the second does.
    return --_frames <= 0;
  }
  void Cleanup() override { _calls.push_back(_name + ".Cleanup"); }

 private:
  std::string _name;
  Calls& _calls;
  int _frames;
};

TEST(TaskRunnerTest, UpdatesNewestFirstAndDropsFinishedTasksAfterTheirCleanup) {
  Calls calls;
  TaskRunner runner;
  runner.Run(std::make_shared<CountingTask>("a", calls, 2));
  runner.Run(std::make_shared<CountingTask>("b", calls, 1));
  runner.Update(0.1f);
  runner.Update(0.1f);
  runner.Update(0.1f);
  // Run is called as soon as a task is added. The first update takes b before a and drops b, the
  // second finishes a, and the third finds nothing to do.
  EXPECT_EQ(calls, (Calls{"a.Run", "b.Run", "b.Update", "b.Cleanup", "a.Update", "a.Update", "a.Cleanup"}));
  EXPECT_EQ(runner.count(), 0);
}

TEST(TaskRunnerTest, KillCleansUpEveryEntryOfTheTaskAndIgnoresOthers) {
  Calls calls;
  TaskRunner runner;
  auto a = std::make_shared<CountingTask>("a", calls, 100);
  auto other = std::make_shared<CountingTask>("other", calls, 100);
  runner.Run(a);
  // The same task may be entered twice; each entry gets its own Cleanup when the task is killed.
  runner.Run(a);
  runner.Run(other);
  calls.clear();
  runner.Kill(a.get());
  EXPECT_EQ(calls, (Calls{"a.Cleanup", "a.Cleanup"}));
  EXPECT_FALSE(runner.IsRunning(a.get()));
  EXPECT_EQ(runner.count(), 1);
  runner.Kill(a.get());  // not running: nothing
  EXPECT_EQ(calls.size(), 2u);
}

TEST(TaskRunnerTest, ATaskMayKillItselfOrAnOlderTaskWhileItUpdates) {
  Calls calls;
  TaskRunner runner;
  auto old = std::make_shared<CountingTask>("old", calls, 100);
  auto middle = std::make_shared<CountingTask>("middle", calls, 100);
  auto killer = std::make_shared<CountingTask>("killer", calls, 100);
  // self is a raw pointer taken now: killer is reset before the update, so reading it by reference
  // would give null, and a captured shared_ptr would make the task own itself.
  killer->onUpdate = [&, self = killer.get()] {
    runner.Kill(old.get());
    runner.Kill(self);
  };
  runner.Run(old);
  runner.Run(middle);
  runner.Run(killer);
  killer.reset();  // the runner keeps it alive while it runs
  calls.clear();
  runner.Update(0.1f);
  // Order is newest first: killer, middle, old. Removing an entry on either side of middle must
  // neither skip it nor update it twice, and old gets no update after its Cleanup.
  EXPECT_EQ(calls, (Calls{"killer.Update", "old.Cleanup", "killer.Cleanup", "middle.Update"}));
  EXPECT_EQ(runner.count(), 1);
  EXPECT_TRUE(runner.IsRunning(middle.get()));
}

class ScreenFadeTest : public ::testing::Test {
 protected:
  ScreenFadeTest() {
    engine::GameObject& o = engine::CreateGameObject("fade");
    image = &o.AddComponent<engine::UIImage>();
    // Alpha starts at 0 with the image disabled, so a test can see the fade switch it on. The
    // uneven red and green show whether a fade touches more than alpha.
    image->SetColor({0.2f, 0.1f, 0, 0});
    image->SetEnabled(false);
    o.AddComponent<QuadFade>();
  }
  // The runner is shared through Effects, so a fade left over from a failed test is removed here,
  // while the engine member still exists.
  ~ScreenFadeTest() override { Effects::runner().Kill(&Effects::fadeScreenQuad()); }
  engine::Engine _engine;
  engine::UIImage* image = nullptr;
};

TEST_F(ScreenFadeTest, ANewFadeReplacesTheRunningOneFromItsOwnStart) {
  Effects::FadeScreen(1, 0, 1);
  for (int i = 0; i < 4; ++i) Effects::Update(0.125f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_TRUE(image->enabled());
  // The new fade starts at its own 1 instead of the 0.5 reached so far, so one step of 0.125 gives
  // 0.875.
  Effects::FadeScreen(1, 1, 0);
  Effects::Update(0.125f);
  EXPECT_FLOAT_EQ(image->color().a, 0.875f);
  EXPECT_EQ(Effects::runner().count(), 1);
  // 0.125 is exact in binary, so eight steps add up to exactly 1 and the end can be compared
  // without tolerance.
  for (int i = 0; i < 7; ++i) Effects::Update(0.125f);
  EXPECT_EQ(image->color().a, 0);
  EXPECT_FALSE(image->enabled());  // a fade to 0 ends with the image hidden
  EXPECT_EQ(image->color().r, 0.2f);
  EXPECT_EQ(Effects::runner().count(), 0);
}

TEST_F(ScreenFadeTest, WithoutAnEnabledFadeQuadAFadeRunsAndShowsNothing) {
  image->gameObject().SetActive(false);
  EXPECT_EQ(QuadFade::Get(), nullptr);
  Effects::FadeScreen(0.5f, 0, 1);
  Effects::Update(0.25f);
  // Progress goes on without a quad: 0.25 of 0.5 s is half. Code that waits for the fade to end is
  // therefore not held up.
  EXPECT_FLOAT_EQ(Effects::fadeScreenQuad().ratio(), 0.5f);
  EXPECT_EQ(image->color().a, 0);
  Effects::Update(0.25f);
  EXPECT_EQ(Effects::runner().count(), 0);
}

}  // namespace
