/*
 * Drives the game's state machine with fake states and a fake transition, and compares the exact
 * order and frame of every call it makes. The fakes write into one shared trace and finish their
 * loads, unloads and covers after a set number of frames, so slow work can be played through
 * without real scenes. Frame moves the fakes on first and then runs the machine's Update and
 * LateUpdate; the switching steps happen in Play or in the late update. Most tests call EnterA
 * first, which leaves A as the current state in frame 1 with an empty trace.
 */
#include "game/game_fsm.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"

namespace {

using Calls = std::vector<std::string>;
using engine::LogLevel;

// Missing is never added to the machine; its value 7 is the number expected in the error text.
enum class StateID { A = 0, B = 1, C = 2, Missing = 7 };

// Every call is logged with the frame it happened in ("3:B.Load").
struct Trace {
  Calls calls;
  int frame = 0;
  void Log(const std::string& what) { calls.push_back(std::to_string(frame) + ":" + what); }
};

// Loads and unloads take a given number of frames (0: at once).
class FakeState : public GameState {
 public:
  // The base gets a null game and an empty name, so a fake must not use either.
  FakeState(std::string name, Trace& trace) : GameState(nullptr, ""), _name(std::move(name)), _trace(trace) {}

  int loadFrames = 0;
  int unloadFrames = 0;
  bool traceUpdates = false;
  std::any lastSetup;

  void Load() override {
    _trace.Log(_name + ".Load");
    // With 0 frames the state is already Loaded when Load returns, so the machine can see the
    // result in the same check.
    Begin(LoadState::Loading, loadFrames);
  }
  LoadState GetLoadState() override { return _state; }
  void Unload() override {
    _trace.Log(_name + ".Unload");
    Begin(LoadState::Unloading, unloadFrames);
  }
  void Enter() override { _trace.Log(_name + ".Enter"); }
  void Exit() override { _trace.Log(_name + ".Exit"); }
  void Update(float) override {
    if (traceUpdates) _trace.Log(_name + ".Update");
  }
  void LateUpdate(float) override {
    if (traceUpdates) _trace.Log(_name + ".LateUpdate");
  }
  void Setup(const std::any& arg1) override {
    _trace.Log(_name + ".Setup");
    lastSetup = arg1;
  }

  // The asynchronous work of one frame.
  void Advance() {
    // The count is tested before it is lowered, so an idle state stays at 0 and Finish runs once
    // per load or unload. With loadFrames = 2, a load begun in frame 3 goes 2, 1, 0 and is done in
    // frame 5.
    if (_framesLeft > 0 && --_framesLeft == 0) Finish();
  }

 private:
  void Begin(LoadState working, int frames) {
    // Must be set before Finish, which reads it to tell a finished load from a finished unload.
    _state = working;
    _framesLeft = frames;
    if (frames == 0) Finish();
  }
  void Finish() { _state = _state == LoadState::Loading ? LoadState::Loaded : LoadState::NotLoaded; }

  std::string _name;
  Trace& _trace;
  LoadState _state = LoadState::NotLoaded;
  int _framesLeft = 0;
};

// Covers the screen a given number of frames after Show.
class FakeTransition : public Zarn::ITransition {
 public:
  explicit FakeTransition(Trace& trace) : _trace(trace) {}
  int coverFrames = 0;
  void Show() override {
    _trace.Log("T.Show");
    _shown = true;
    _framesLeft = coverFrames;
  }
  // False before Show and again after Hide, so a cover from an earlier switch can't count for the
  // next one.
  bool FinishedShow() override { return _shown && _framesLeft == 0; }
  void Hide() override {
    _trace.Log("T.Hide");
    _shown = false;
  }
  bool FinishedHide() override { return !_shown; }
  void Advance() {
    if (_framesLeft > 0) --_framesLeft;
  }

 private:
  Trace& _trace;
  bool _shown = false;
  int _framesLeft = 0;
};

class GameFSMTest : public ::testing::Test {
 protected:
  GameFSMTest() {
    fsm.Add(&a, StateID::A);
    fsm.Add(&b, StateID::B);
  }

  // One game frame: async completions, the transition's own update, then the machine.
  void Frame() {
    // The frame number goes up first, so everything below is logged under the new frame. The fakes
    // advance before the machine runs, so work that ends in this frame is seen by this frame's
    // late update.
    ++trace.frame;
    a.Advance();
    b.Advance();
    transition.Advance();
    fsm.Update(1 / 60.0f);
    fsm.LateUpdate(1 / 60.0f);
  }
  // Starts the run with A entered (frame 1), then clears the trace.
  void EnterA() {
    // Needs a.loadFrames to be 0, or A would not be entered within one frame; the reload test
    // therefore sets it afterwards. A default transition may be set already: the first Play does
    // not wait for its cover.
    fsm.Play(StateID::A);
    Frame();
    ASSERT_EQ(fsm.GetCurrentState(), &a);
    trace.calls.clear();
  }

  engine::Engine engine;
  engine::LogCapture log;
  // Declared before the fakes, which keep a reference to it. The machine comes after them, so it
  // is destroyed before the states it points to.
  Trace trace;
  FakeState a{"A", trace};
  FakeState b{"B", trace};
  FakeTransition transition{trace};
  GameFSM<StateID> fsm;
};

TEST_F(GameFSMTest, FirstPlayLoadsAtOnceAndEntersOneLateUpdateLater) {
  fsm.Play(StateID::A);
  EXPECT_EQ(trace.calls, Calls{"0:A.Load"});
  EXPECT_EQ(fsm.GetCurrentState(), nullptr) << "never entered in the check that saw it loaded";
  Frame();
  EXPECT_EQ(trace.calls, (Calls{"0:A.Load", "1:A.Enter"}));
  EXPECT_EQ(fsm.GetCurrentState(), &a);
  EXPECT_EQ(fsm.nextState(), nullptr);
}

TEST_F(GameFSMTest, SwitchWaitsForTheCoverThenLoadsUnloadsAndEnters) {
  fsm.defaultTransition = &transition;
  transition.coverFrames = 2;
  b.loadFrames = 2;
  EnterA();
  // Switched on only after EnterA, so that the updates of the first entry stay out of the way.
  a.traceUpdates = b.traceUpdates = true;

  fsm.Play(StateID::B);
  // Show comes in frame 1 with 2 cover frames, so the screen is covered in frame 3 and the load
  // starts there. B needs 2 more frames and is loaded in frame 5, and the extra check moves the
  // entry to frame 6. A is updated all that time and unloaded only just before B enters.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(trace.calls, (Calls{
                             "1:A.Exit",
                             "1:T.Show",
                             "2:A.Update",
                             "2:A.LateUpdate",  // still covering
                             "3:A.Update",
                             "3:A.LateUpdate",
                             "3:B.Load",  // covered: load starts
                             "4:A.Update",
                             "4:A.LateUpdate",  // loading
                             "5:A.Update",
                             "5:A.LateUpdate",  // loaded: one more check
                             "6:A.Update",
                             "6:A.LateUpdate",
                             "6:A.Unload",
                             "6:B.Enter",
                             "6:T.Hide",
                             "7:B.Update",
                             "7:B.LateUpdate",
                         }));
  EXPECT_EQ(fsm.GetCurrentState(), &b);
}

TEST_F(GameFSMTest, LogLineTimesTheLoadNotTheFade) {
  fsm.defaultTransition = &transition;
  transition.coverFrames = 2;
  b.loadFrames = 2;
  EnterA();
  // Drops what the first entry logged, so the line counted below belongs to this switch.
  log.Clear();

  fsm.Play(StateID::B);
  Frame();
  EXPECT_FALSE(fsm.loadingTimeWatch().isRunning()) << "the fade is not timed";
  Frame();
  EXPECT_TRUE(fsm.loadingTimeWatch().isRunning()) << "timing starts with the load";
  Frame();
  Frame();
  EXPECT_TRUE(fsm.loadingTimeWatch().isRunning());
  EXPECT_EQ(log.Count(LogLevel::Info), 0);
  Frame();  // entered
  EXPECT_FALSE(fsm.loadingTimeWatch().isRunning());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
  // The watch has stopped, so reading it again gives the same time that went into the log line.
  EXPECT_EQ(log.lines()[0].text,
            engine::Format("State change took {0} ms.", fsm.loadingTimeWatch().ElapsedMilliseconds()));
}

TEST_F(GameFSMTest, ASceneStillOnItsWayHoldsTheLoadAndTheWaitIsTimed) {
  EnterA();
  log.Clear();
  bool ready = false;
  std::vector<std::string> asked;
  fsm.sceneReady = [&](const std::string& sceneName) {
    asked.push_back(sceneName);
    return ready;
  };
  fsm.Play(StateID::B);
  Frame();
  Frame();
  EXPECT_EQ(trace.calls, Calls{"1:A.Exit"}) << "no load while the scene is missing";
  EXPECT_EQ(asked.size(), 3u) << "asked at the Play and at every check";
  EXPECT_TRUE(fsm.loadingTimeWatch().isRunning()) << "the player waits: it counts";
  // B loads at once in frame 4, but the extra check after a load still puts its entry in frame 5.
  ready = true;
  Frame();
  Frame();
  EXPECT_EQ(trace.calls, (Calls{"1:A.Exit", "4:B.Load", "5:A.Unload", "5:B.Enter"}));
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
}

TEST_F(GameFSMTest, WithoutTransitionPlayExitsAndLoadsInTheSameCall) {
  EnterA();
  fsm.Play(StateID::B);
  EXPECT_EQ(trace.calls, (Calls{"1:A.Exit", "1:B.Load"}));
  Frame();
  EXPECT_EQ(trace.calls, (Calls{"1:A.Exit", "1:B.Load", "2:A.Unload", "2:B.Enter"}));
}

TEST_F(GameFSMTest, ReloadSuspendsUpdateUntilEnteredAgain) {
  fsm.defaultTransition = &transition;
  transition.coverFrames = 1;
  EnterA();
  a.loadFrames = 1;
  a.unloadFrames = 1;
  a.traceUpdates = true;
  log.Clear();

  fsm.Play(StateID::A);
  // A is covered and unloading in frame 2, gone and loading again in frame 3, loaded and entered
  // in frame 4. Update is held back in frames 3 and 4 because the state has no loaded content
  // then, while LateUpdate goes on.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(trace.calls, (Calls{
                             "1:A.Exit",
                             "1:T.Show",
                             "2:A.Update",
                             "2:A.LateUpdate",
                             "2:A.Unload",  // covered
                             "3:A.LateUpdate",
                             "3:A.Load",  // no Update meanwhile
                             "4:A.LateUpdate",
                             "4:A.Enter",
                             "4:T.Hide",  // no extra check
                             "5:A.Update",
                             "5:A.LateUpdate",
                         }));
  EXPECT_EQ(log.Count(LogLevel::Info), 0) << "a reload logs nothing";
}

TEST_F(GameFSMTest, ImmediateReloadHappensWithinOneCheck) {
  EnterA();
  fsm.Play(StateID::A);
  // No Frame is needed: exit, unload, load and enter all run inside Play. A switch to another
  // state would wait one more late update before entering.
  EXPECT_EQ(trace.calls, (Calls{"1:A.Exit", "1:A.Unload", "1:A.Load", "1:A.Enter"}));
  EXPECT_EQ(fsm.nextState(), nullptr);
}

TEST_F(GameFSMTest, PlayWithArgumentSetsUpBeforeSwitching) {
  EnterA();
  fsm.Play(StateID::B, std::any(42));
  // B receives its argument while A is still current, so the data is there before B starts to
  // load.
  EXPECT_EQ(trace.calls, (Calls{"1:B.Setup", "1:A.Exit", "1:B.Load"}));
  EXPECT_EQ(std::any_cast<int>(b.lastSetup), 42);
}

TEST_F(GameFSMTest, EnteringSwitchesNavigationEventsOn) {
  engine::GameObject& o = engine::CreateGameObject("EventSystem");
  auto& eventSystem = o.AddComponent<engine::EventSystem>();
  // Turned off first, so the value checked below can only come from entering the state.
  eventSystem.SetSendNavigationEvents(false);
  EnterA();
  EXPECT_TRUE(eventSystem.sendNavigationEvents());
}

TEST_F(GameFSMTest, DuplicateAddKeepsTheFirstState) {
  FakeState other{"Other", trace};
  fsm.Add(&other, StateID::A);
  EXPECT_EQ(log.Count(LogLevel::Error, "State with this ID already registered."), 1);
  // The refused state is a local that dies before the machine, so the machine must go on using the
  // first one.
  EXPECT_EQ(fsm.GetState(StateID::A), &a);
  fsm.Play(StateID::A);
  EXPECT_EQ(trace.calls, Calls{"0:A.Load"});
}

TEST_F(GameFSMTest, PlayingAnUnregisteredIdIsAnErrorAndChangesNothing) {
  EnterA();
  fsm.Play(StateID::Missing);
  fsm.Play(StateID::Missing, std::any(1));
  EXPECT_EQ(log.Count(LogLevel::Error, "Cannot play state 7: no state is registered with this ID."), 2);
  Frame();
  // No Exit, Setup or Load was called by either form of Play, so A was left alone.
  EXPECT_TRUE(trace.calls.empty());
  EXPECT_EQ(fsm.GetCurrentState(), &a);
}

}  // namespace
