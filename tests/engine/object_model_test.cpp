/*
 * Drives an engine by hand, one Tick per frame, and checks which lifecycle calls components
 * receive and in what order, together with handles, transforms, scenes, delayed calls, quitting
 * and time. Recorder components append "tag.Callback" strings to one global list, which the tests
 * compare with whole expected sequences, so a missing, extra or misplaced call fails alike. Many
 * tests clear that list between steps to look at one step or frame alone. Calls made directly by
 * AddComponent or SetActive show up before a Tick; deferred work such as Start or Destroy shows up
 * after one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routines.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

using engine::Component;
using engine::GameObject;

// One list for all recorders, so it shows how calls of different components interleave. It lives
// outside the components because OnDestroy entries have to outlast them.
std::vector<std::string> g_calls;

// Each override logs first and then runs its hook, so whatever onAwake or onUpdate sets off is
// listed after the call that caused it.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag, int order = 0) : _tag(std::move(tag)), _order(order) {}
  int executionOrder() const override { return _order; }
  std::function<void()> onAwake;
  std::function<void()> onUpdate;

 protected:
  void Awake() override {
    g_calls.push_back(_tag + ".Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(_tag + ".Start"); }
  void Update() override {
    g_calls.push_back(_tag + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }
  void OnApplicationQuit() override { g_calls.push_back(_tag + ".Quit"); }

 private:
  std::string _tag;
  int _order;
};

class ObjectModelTest : public ::testing::Test {
 protected:
  // The list is global, so entries from an earlier test in the same process would otherwise end up
  // in this one's sequences.
  void SetUp() override { g_calls.clear(); }
  // Built before SetUp and destroyed after the test body has returned, when the locals that hooks
  // captured by reference are already gone.
  engine::Engine _engine;
};

using Calls = std::vector<std::string>;

TEST_F(ObjectModelTest, FullLifecycleInFrameOrder) {
  GameObject& o = engine::CreateGameObject("o");
  o.AddComponent<Recorder>("a");
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the next frame.
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
  g_calls.clear();
  _engine.Tick(0.016f);
  EXPECT_EQ(g_calls, (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  g_calls.clear();
  engine::Destroy(&o);
  EXPECT_EQ(g_calls, Calls{}) << "destroy is deferred";
  _engine.Tick(0.016f);
  // The frame that carries out the destruction still gives the object its Update and LateUpdate,
  // and tears it down after them.
  EXPECT_EQ(g_calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectModelTest, HandlesReadNullOnceDestroyed) {
  GameObject& o = engine::CreateGameObject("o");
  GameObject& child = o.CreateChild("child");
  auto& r = child.AddComponent<Recorder>("r");
  engine::Handle<GameObject> ho(&o), hc(&child);
  engine::Handle<Recorder> hr(&r);
  // A handle to the derived type converts to one of the base type, and the copy has to go null
  // along with it.
  engine::Handle<Component> hbase = hr;
  // Destroying the parent is enough: the child and the component on it go in the same frame.
  engine::Destroy(&o);
  EXPECT_TRUE(ho && hc && hr) << "still alive until the end of the frame";
  _engine.Tick(0.016f);
  EXPECT_EQ(ho.get(), nullptr);
  EXPECT_EQ(hc.get(), nullptr);
  EXPECT_EQ(hr.get(), nullptr);
  EXPECT_EQ(hbase.get(), nullptr);
}

// Lower orders run first: -100, then the two zeros in the order they were added, then 5. Each
// phase finishes for all components before the next begins, so no LateUpdate precedes an Update.
TEST_F(ObjectModelTest, ExecutionOrderThenCreationOrder) {
  GameObject& o = engine::CreateGameObject("o");
  o.AddComponent<Recorder>("late", 5);
  o.AddComponent<Recorder>("b");
  o.AddComponent<Recorder>("first", -100);
  o.AddComponent<Recorder>("c");
  // This frame uses up the Start calls, leaving just the updates in the one compared below.
  _engine.Tick(0.016f);
  g_calls.clear();
  _engine.Tick(0.016f);
  EXPECT_EQ(g_calls, (Calls{"first.Update", "b.Update", "c.Update", "late.Update", "first.LateUpdate", "b.LateUpdate",
                            "c.LateUpdate", "late.LateUpdate"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWakeWhenFirstActivated) {
  GameObject& parent = engine::CreateGameObject("p");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("c");
  child.AddComponent<Recorder>("c");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  // The component is awake but has not seen a frame yet, so its Start stays pending through this
  // inactive spell. It comes after the second OnEnable, and Awake is not repeated.
  parent.SetActive(false);
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));
  g_calls.clear();
  _engine.Tick(0.016f);
  EXPECT_TRUE(g_calls.empty()) << "no Start or Update while inactive";
  parent.SetActive(true);
  _engine.Tick(0.016f);
  EXPECT_EQ(g_calls, (Calls{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(ObjectModelTest, TemplateTreeExistsBeforeAnyAwake) {
  engine::Template tpl{"root", [](GameObject& root) {
                         auto& a = root.AddComponent<Recorder>("a");
                         // Assigned after AddComponent has returned, yet still called: while a
                         // template is being built, Awake is held back until the builder is done.
                         // On a plain active object Awake would already have run.
                         a.onAwake = [&root] {
                           g_calls.push_back(root.FindChild("b") != nullptr ? "a.sees-b" : "a.misses-b");
                         };
                         root.CreateChild("b").AddComponent<Recorder>("b");
                       }};
  GameObject& root = engine::Instantiate(tpl);
  EXPECT_EQ(root.name(), "root");
  // Awake and OnEnable come as a pair per component, a's before b's, rather than all Awakes first.
  // So a can find b during Awake, but b has not been awoken yet.
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.sees-b", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(ObjectModelTest, DisabledComponentAwakesButNeverUpdates) {
  GameObject& o = engine::CreateGameObject("o");
  auto& r = o.AddComponent<Recorder>("r");
  r.SetEnabled(false);
  // Drops the calls made while adding and disabling, so that the tick below has to leave the list
  // empty.
  g_calls.clear();
  _engine.Tick(0.016f);
  EXPECT_TRUE(g_calls.empty());
  r.SetEnabled(true);
  _engine.Tick(0.016f);
  // Start was not used up by the disabled frame; it runs in the first frame that finds the
  // component enabled.
  EXPECT_EQ(g_calls, (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(ObjectModelTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject& o = engine::CreateGameObject("o");
  auto& spawner = o.AddComponent<Recorder>("s");
  bool spawned = false;
  spawner.onUpdate = [&] {
    // Without this guard the hook would add another component in each frame, and the second
    // sequence would not hold.
    if (!spawned) {
      spawned = true;
      o.AddComponent<Recorder>("n");
    }
  };
  _engine.Tick(0.016f);
  // The new component wakes in the middle of s's Update, but gets neither Start, Update nor
  // LateUpdate in this frame.
  EXPECT_EQ(g_calls, (Calls{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
  g_calls.clear();
  _engine.Tick(0.016f);
  // Pending Starts run ahead of the whole Update pass, so n.Start even precedes the Update of the
  // older s.
  EXPECT_EQ(g_calls, (Calls{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(ObjectModelTest, DestroyingDuringUpdateSkipsNothingElse) {
  GameObject& a = engine::CreateGameObject("a");
  GameObject& b = engine::CreateGameObject("b");
  auto& ra = a.AddComponent<Recorder>("a");
  b.AddComponent<Recorder>("b");
  _engine.Tick(0.016f);
  // Removes b while the Update pass is under way and b's turn is still to come.
  ra.onUpdate = [&] { engine::DestroyImmediate(&b); };
  g_calls.clear();
  _engine.Tick(0.016f);
  // b is torn down inside a's Update and its own Update never follows, while a goes on to its
  // LateUpdate.
  EXPECT_EQ(g_calls, (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(ObjectModelTest, ReparentKeepsWorldPosition) {
  GameObject& p = engine::CreateGameObject("p");
  p.transform().SetLocalPosition({10, 0, 0});
  p.transform().SetLocalScale({2, 2, 1});
  GameObject& o = engine::CreateGameObject("o");
  o.transform().SetLocalPosition({4, 6, 0});
  // World (4, 6) under a parent at (10, 0) with scale 2 becomes local ((4 - 10) / 2, 6 / 2) = (-3,
  // 3).
  o.SetParent(&p);
  EXPECT_FLOAT_EQ(o.transform().position().x, 4);
  EXPECT_FLOAT_EQ(o.transform().position().y, 6);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, -3);
  EXPECT_FLOAT_EQ(o.transform().localPosition().y, 3);
  EXPECT_EQ(p.childCount(), 1);
}

TEST_F(ObjectModelTest, RectAnchorsFollowTheParentRect) {
  GameObject& canvas = engine::CreateGameObject("canvas");
  canvas.transform().SetIsRect(true);
  canvas.transform().SetSizeDelta({1920, 1080});
  // Centres the 1920 × 1080 rectangle on (960, 540), so it spans (0, 0) to (1920, 1080) and the
  // corners below can be read as canvas coordinates.
  canvas.transform().SetAnchoredPosition({960, 540});
  GameObject& bar = canvas.CreateChild("bar");
  bar.transform().SetIsRect(true);
  bar.transform().SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
  bar.transform().SetPivot({0.5f, 1});
  // The size delta adds to the anchored span: the width is 1920 - 40 = 1880, while the height
  // starts from zero because both anchors lie at the top, giving 100.
  bar.transform().SetSizeDelta({-40, 100});
  engine::Rect r = bar.transform().rect();
  EXPECT_FLOAT_EQ(r.width, 1880);
  EXPECT_FLOAT_EQ(r.height, 100);
  engine::Vec3 corners[4];
  bar.transform().GetWorldCorners(corners);
  // Corner 0 is the bottom left and corner 2 the top right. The missing 40 units split into 20 per
  // side, and the pivot at the top makes the bar hang down from 1080 to 980.
  EXPECT_FLOAT_EQ(corners[0].x, 20);
  EXPECT_FLOAT_EQ(corners[0].y, 980);
  EXPECT_FLOAT_EQ(corners[2].x, 1900);
  EXPECT_FLOAT_EQ(corners[2].y, 1080);
}

TEST_F(ObjectModelTest, ScenesLoadInALaterFrameAndUnload) {
  engine::SceneManager::RegisterBuilder(
      "TestScene", [](engine::Scene& scene) { scene.CreateGameObject("root").AddComponent<Recorder>("r"); });
  engine::Scene* loaded = nullptr;
  auto op = engine::SceneManager::LoadSceneAsync("TestScene", [&](engine::Scene& s) { loaded = &s; });
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(g_calls.empty());
  _engine.Tick(0.016f);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(loaded->rootCount(), 1);
  // The scene is built early enough in the frame for its components to get Start and both updates
  // in that same Tick.
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  g_calls.clear();
  engine::SceneManager::UnloadSceneAsync("TestScene");
  _engine.Tick(0.016f);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("TestScene"), nullptr);
  // Unlike a destroyed object, an unloaded scene gets no last Update: its components go straight
  // to OnDisable and OnDestroy.
  EXPECT_EQ(g_calls, (Calls{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectModelTest, UnknownSceneLogsAnError) {
  engine::LogCapture log;
  auto op = engine::SceneManager::LoadSceneAsync("Nowhere");
  _engine.Tick(0.016f);
  // A failed load never reports done here, so code waiting on isDone alone would not notice the
  // failure; the logged error is the sign of it.
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Scene \"Nowhere\" does not exist."), 1);
}

TEST_F(ObjectModelTest, WaitsEndWithTheirOwner) {
  GameObject& o = engine::CreateGameObject("o");
  auto& r = o.AddComponent<Recorder>("r");
  int fired = 0;
  engine::Routines::InvokeAfter(r, 0.05f, [&] { ++fired; });
  engine::Routines::InvokeAfter(r, 10.0f, [&] { ++fired; });
  // Four frames add up to 0.064 s, past the 0.05 s wait but far short of the 10 s one.
  for (int i = 0; i < 4; ++i) _engine.Tick(0.016f);
  EXPECT_EQ(fired, 1);
  engine::Destroy(&o);
  _engine.Tick(0.016f);
  // Long enough for the 10 s wait to have run out, had it outlived its owner.
  _engine.Tick(20.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(engine::Routines::pendingCount(), 0);
}

TEST_F(ObjectModelTest, QuitReachesEveryAwokenComponentOnce) {
  engine::CreateGameObject("a").AddComponent<Recorder>("a");
  GameObject& off = engine::CreateGameObject("off");
  off.SetActive(false);
  off.AddComponent<Recorder>("off");
  g_calls.clear();
  _engine.Quit();
  _engine.Quit();
  // The second Quit adds nothing, and the component on the inactive object is left out because it
  // was never awoken.
  EXPECT_EQ(g_calls, (Calls{"a.Quit"}));
  EXPECT_TRUE(_engine.quitRequested());
}

TEST_F(ObjectModelTest, TimeScaleAffectsOnlyScaledTime) {
  engine::Time::SetTimeScale(0);
  _engine.Tick(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  // Time is read through static functions, so a total of 0.5 also requires the clock to start at
  // zero for this test.
  EXPECT_DOUBLE_EQ(engine::Time::unscaledTime(), 0.5);
}

}  // namespace
