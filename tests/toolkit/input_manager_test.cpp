/*
 * Drives the input manager with injected keyboard, mouse and pad events, one simulated frame at a
 * time, and checks what its queries answer. The queries come after the manager's update, so they
 * see the state of that frame. Injected state persists from frame to frame until a test changes
 * it: a key pressed once stays held, and later steps of a test often rely on that. The pad code
 * mapping, the ring buffer and the input history are tested at the end without running frames.
 */
#include "toolkit/input_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "toolkit/input_action.h"
#include "toolkit/input_history.h"
#include "toolkit/ring_buffer.h"

namespace {

using engine::InputInjector;
using engine::KeyCode;
using engine::PadAxis;
using engine::PadButton;
using engine::Vec2;
using Zarn::Direction4;
using Manager = Zarn::InputManager<InputAction>;

// Repeat timings below are counted in these frames: 18 of them are 0.3 s, and 7 are about 0.117 s.
constexpr float kFrame = 1.0f / 60;

class InputManagerTest : public ::testing::Test {
 protected:
  // The injector's state is static and outlives the fixture, so it is reset before and after each
  // test; otherwise a key left down by one test would still be held in the next.
  void SetUp() override {
    InputInjector::Reset();
    Game::BindDefaultInputs(inputs);
  }
  void TearDown() override { InputInjector::Reset(); }

  // One frame as the game runs it: platform events, then the manager's update, then queries.
  template <class F>
  void Frame(F&& inject, float dt = kFrame) {
    // BeginFrame has to come before the injection, so that the injected events belong to the frame
    // being run.
    InputInjector::BeginFrame();
    inject();
    _engine.Tick(dt);
    // The manager is a plain member that no component drives, so the engine's tick does not update
    // it and this call must.
    inputs.Update(dt);
  }
  void Frame(float dt = kFrame) {
    Frame([] {}, dt);
  }
  // Must be called in keyboard mode. Both buttons are released at the end, so the caller starts in
  // gamepad mode with nothing held. A failed ASSERT only leaves this helper; the calling test goes
  // on.
  void ToPadMode() {
    InputInjector::PadConnect(0);
    Frame([] { InputInjector::SetPadButton(0, PadButton::X, true); });  // unbound: no switch
    ASSERT_TRUE(inputs.IsMouseAndKeyboard());
    Frame([] { InputInjector::SetPadButton(0, PadButton::Y, true); });
    Frame([] {
      InputInjector::SetPadButton(0, PadButton::X, false);
      InputInjector::SetPadButton(0, PadButton::Y, false);
    });
    ASSERT_FALSE(inputs.IsMouseAndKeyboard());
  }

  engine::Engine _engine;
  Manager inputs;
};

// Frames (counted from the press) on which a held action or stick repeats.
template <class F>
std::vector<int> RepeatFrames(int frames, F&& repeatedNow, std::vector<bool>* firsts = nullptr) {
  // The range includes both ends, so `frames` = 60 makes 61 calls. The callback runs the frame
  // itself and then queries. A first flag is stored only for a frame that repeated, which keeps
  // `firsts` parallel to the result.
  std::vector<int> out;
  for (int f = 0; f <= frames; ++f) {
    bool first = false;
    if (repeatedNow(f, first)) {
      out.push_back(f);
      if (firsts != nullptr) firsts->push_back(first);
    }
  }
  return out;
}

// The press itself counts as frame 0 and is the only repeat with the first flag. The next comes at
// 18 and the rest 7 frames apart: 25, 32 and so on up to 60.
TEST_F(InputManagerTest, HeldKeyRepeatsOnThePressThenAfterTheLongThenEveryShortPeriod) {
  std::vector<bool> firsts;
  std::vector<int> frames = RepeatFrames(
      60,
      [&](int f, bool& first) {
        Frame([f] {
          if (f == 0) InputInjector::KeyDown(KeyCode::Return);
        });
        return inputs.GetActionRepeated(InputAction::UI_OK, first);
      },
      &firsts);
  EXPECT_EQ(frames, (std::vector<int>{0, 18, 25, 32, 39, 46, 53, 60}));
  EXPECT_EQ(firsts, (std::vector<bool>{true, false, false, false, false, false, false, false}));

  // Stopping lasts as long as the key stays down. Thirty frames are enough to show it, as a
  // running repetition would have fired several times in them.
  inputs.StopRepetition(InputAction::UI_OK);
  bool first = true;
  for (int f = 0; f < 30; ++f) {
    Frame();
    EXPECT_FALSE(inputs.GetActionRepeated(InputAction::UI_OK, first)) << "stopped while held, frame " << f;
  }
  Frame([] { InputInjector::KeyUp(KeyCode::Return); });
  // The flag was set to true before the loop, so finding it false shows that a query answering
  // false still writes it.
  EXPECT_FALSE(inputs.GetActionRepeated(InputAction::UI_OK, first));
  EXPECT_FALSE(first);
  Frame([] { InputInjector::KeyDown(KeyCode::Return); });
  EXPECT_TRUE(inputs.GetActionRepeated(InputAction::UI_OK, first)) << "a new press repeats again";
  EXPECT_TRUE(first);
}

// If the surplus were carried over, the 0.06 s above the 0.3 s period plus the next 0.09 s would
// make 0.15 s, more than the short period, and the frame after the repeat would repeat too.
// Instead counting restarts at 0: 0.09 s is too early and 0.18 s is enough.
TEST_F(InputManagerTest, OneLongFrameGivesAtMostOneRepeat) {
  bool first = false;
  Frame([] { InputInjector::KeyDown(KeyCode::DownArrow); });
  ASSERT_TRUE(inputs.GetActionRepeated(InputAction::DOWN, first));
  Frame(0.09f);  // the game clamps long frames; this one is just under the clamp
  Frame(0.09f);
  Frame(0.09f);
  EXPECT_FALSE(inputs.GetActionRepeated(InputAction::DOWN, first)) << "0.27 s: not yet";
  Frame(0.09f);
  EXPECT_TRUE(inputs.GetActionRepeated(InputAction::DOWN, first)) << "0.36 s: once, the surplus dropped";
  Frame(0.09f);
  EXPECT_FALSE(inputs.GetActionRepeated(InputAction::DOWN, first));
  Frame(0.09f);
  EXPECT_TRUE(inputs.GetActionRepeated(InputAction::DOWN, first));
}

// The stick repeats with the same timing as a key: on frame 0, then 18, then 25.
TEST_F(InputManagerTest, HeldStickRepeatsFourWayAndStopsUntilItRestsAgain) {
  InputInjector::PadConnect(0);
  std::vector<bool> firsts;
  std::vector<Direction4> directions;
  std::vector<int> frames = RepeatFrames(
      30,
      [&](int f, bool& first) {
        Frame([f] {
          if (f == 0) InputInjector::SetPadAxis(0, PadAxis::LeftX, 1);
        });
        Direction4 d = inputs.GetMove4DirectionRepeated(first);
        if (d != Direction4::None) directions.push_back(d);
        return d != Direction4::None;
      },
      &firsts);
  EXPECT_EQ(frames, (std::vector<int>{0, 18, 25}));
  EXPECT_EQ(firsts, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(directions, (std::vector<Direction4>{Direction4::Right, Direction4::Right, Direction4::Right}));

  // Stopped on a frame between repeats: nothing while held; after a rest the stale counter
  // holds the next deflection back until it reaches the long period, without the first flag.
  Frame();
  // This is frame 31 from the press, one before the next repeat would be due at 32.
  inputs.StopMoveRepetition();
  bool first = true;
  for (int f = 0; f < 40; ++f) {
    Frame();
    EXPECT_EQ(inputs.GetMove4DirectionRepeated(first), Direction4::None);
  }
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::LeftX, 0); });
  EXPECT_EQ(inputs.GetMove4DirectionRepeated(first), Direction4::None);
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::LeftY, -1); });
  EXPECT_EQ(inputs.GetMove4DirectionRepeated(first), Direction4::None) << "the stale counter is not 0";
  int waited = 0;
  // The query does not use up the repeat: the call that ends the loop and the check after it run
  // in the same frame and get the same answer. The bound of 60 keeps a repeat that never comes
  // from hanging the test.
  while (inputs.GetMove4DirectionRepeated(first) == Direction4::None && waited < 60) {
    Frame();
    ++waited;
  }
  EXPECT_EQ(inputs.GetMove4DirectionRepeated(first), Direction4::Down);
  EXPECT_FALSE(first);
  EXPECT_LE(waited, 18);

  // Back to rest: the next deflection moves at once again.
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::LeftY, 0); });
  Frame();
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::LeftY, 1); });
  EXPECT_EQ(inputs.GetMove4DirectionRepeated(first), Direction4::Up);
  EXPECT_TRUE(first);
}

// Each raw axis value v is built as 0.19 + 0.81 * r so that it reads r after the platform's
// rescaling. The manager then works on the length of the whole vector: 0.06 on both axes has
// length 0.085 and becomes zero, (0.5, 0.9) has length 1.03 and is scaled down to 1, and (0.3,
// 0.4) has length 0.5 and passes through.
TEST_F(InputManagerTest, StickDeadZoneAndNormalisation) {
  InputInjector::PadConnect(0);
  struct Case {
    float x, y;
    Vec2 expected;
  };
  // The platform's stick dead zone (0.19) rescales first: 0.595 reads 0.5.
  const Case cases[] = {
      {0.19f + 0.81f * 0.06f, 0.19f + 0.81f * 0.06f, {0, 0}},      // length 0.085: inside 0.1
      {0.595f, 0.19f + 0.81f * 0.9f, {0.48564f, 0.87416f}},        // (0.5, 0.9) normalised
      {0.19f + 0.81f * 0.3f, 0.19f + 0.81f * 0.4f, {0.3f, 0.4f}},  // unchanged
  };
  for (const Case& c : cases) {
    Frame([&] {
      InputInjector::SetPadAxis(0, PadAxis::LeftX, c.x);
      InputInjector::SetPadAxis(0, PadAxis::LeftY, c.y);
    });
    Vec2 move = inputs.GetMove();
    EXPECT_NEAR(move.x, c.expected.x, 1e-3) << c.x << ", " << c.y;
    EXPECT_NEAR(move.y, c.expected.y, 1e-3) << c.x << ", " << c.y;
  }
}

// The steps build on each other: keys, buttons and the stick stay as the earlier steps left them
// unless a step changes them.
TEST_F(InputManagerTest, ModeFollowsTheDeviceLastUsed) {
  std::vector<bool> notified;
  struct Listener {
    std::vector<bool>* out;
    void OnChange(bool isMouseAndKeyboard) { out->push_back(isMouseAndKeyboard); }
  } listener{&notified};
  inputs.AddInputDeviceChangeHandler({&listener, &Listener::OnChange});
  ASSERT_TRUE(inputs.IsMouseAndKeyboard());

  InputInjector::PadConnect(0);
  Frame([] { InputInjector::SetPadButton(0, PadButton::X, true); });
  EXPECT_TRUE(inputs.IsMouseAndKeyboard()) << "an unbound pad button does not switch";
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::RightY, 0.8f); });
  EXPECT_FALSE(inputs.IsMouseAndKeyboard()) << "a stick does";
  // Drops what the switch to gamepad mode announced, so that the next two frames account for
  // exactly two entries.
  notified.clear();
  Frame([] { InputInjector::KeyDown(KeyCode::Q); });
  Frame();
  EXPECT_FALSE(inputs.IsMouseAndKeyboard()) << "an unbound key does not switch back";
  EXPECT_EQ(notified, (std::vector<bool>{false, false})) << "gamepad mode notifies every update";
  // The right stick is still at 0.8 here, and the key going down wins over it.
  Frame([] { InputInjector::KeyDown(KeyCode::LeftArrow); });
  EXPECT_TRUE(inputs.IsMouseAndKeyboard()) << "a bound key going down switches";
  EXPECT_TRUE(inputs.GetActionStart(InputAction::LEFT)) << "and acts in the same frame";

  // Back on the pad with A: it switches and is seen as started in that frame.
  Frame([] { InputInjector::SetPadAxis(0, PadAxis::RightY, 0); });
  // The stick went back to 0 a frame earlier, so only A can cause this switch. LeftArrow is still
  // down, which is what makes the LEFT check below meaningful.
  Frame([] { InputInjector::SetPadButton(0, PadButton::A, true); });
  EXPECT_FALSE(inputs.IsMouseAndKeyboard());
  EXPECT_TRUE(inputs.GetActionStart(InputAction::UI_OK));
  EXPECT_FALSE(inputs.GetAction(InputAction::LEFT)) << "keys do not count in gamepad mode";
  EXPECT_FALSE(engine::Input::cursorVisible());

  // A is still held from the step above, so UI_OK would be active if pad buttons counted in this
  // mode.
  Frame([] { InputInjector::MouseMove({500, 500}); });
  EXPECT_TRUE(inputs.IsMouseAndKeyboard()) << "moving the mouse switches";
  EXPECT_FALSE(inputs.GetAction(InputAction::UI_OK)) << "pad buttons do not count on the keyboard";
  EXPECT_TRUE(engine::Input::cursorVisible());

  // The handler is recognised by its object and method, so removal takes the same pair as adding
  // did.
  inputs.RemoveInputDeviceChangeHandler({&listener, &Listener::OnChange});
  notified.clear();
  Frame([] { InputInjector::SetPadButton(0, PadButton::B, true); });
  EXPECT_TRUE(notified.empty());
}

// One key may be bound to several actions, and a press starts them all. When asked for any action,
// the manager names just the first match in binding order.
TEST_F(InputManagerTest, EscapeIsCancelAndPauseInTheSameFrame) {
  Frame([] { InputInjector::KeyDown(KeyCode::Escape); });
  EXPECT_TRUE(inputs.GetActionStart(InputAction::UI_CANCEL));
  EXPECT_TRUE(inputs.GetActionStart(InputAction::PAUSE));
  InputAction first = InputAction::NONE;
  EXPECT_TRUE(inputs.AnyActionStart(first));
  EXPECT_EQ(first, InputAction::UI_CANCEL) << "bindings are walked in their order";

  InputInjector::PadConnect(0);
  // This press also switches from keyboard to gamepad mode, and both actions bound to A still
  // start in that frame.
  Frame([] { InputInjector::SetPadButton(0, PadButton::A, true); });
  EXPECT_TRUE(inputs.GetActionStart(InputAction::UI_OK));
  EXPECT_TRUE(inputs.GetActionStart(InputAction::GRID_FILL));
  Frame([] { InputInjector::SetPadButton(0, PadButton::LeftShoulder, true); });
  EXPECT_TRUE(inputs.GetActionStart(InputAction::SELECT_NEXT_ENEMY)) << "LB is button 5";
  EXPECT_FALSE(inputs.GetActionStart(InputAction::SELECT_PREVIOUS_ENEMY));
}

// The key is already up when the manager updates, yet the press counts as started and held for
// that one frame. The next frame must drop it, leaving nothing in the maintained actions to
// repeat.
TEST_F(InputManagerTest, ATapShorterThanAFrameStartsAndRepeats) {
  Frame([] {
    InputInjector::KeyDown(KeyCode::DownArrow);
    InputInjector::KeyUp(KeyCode::DownArrow);
  });
  bool first = false;
  EXPECT_TRUE(inputs.GetActionStart(InputAction::DOWN));
  EXPECT_TRUE(inputs.GetAction(InputAction::DOWN));
  EXPECT_TRUE(inputs.GetActionRepeated(InputAction::DOWN, first));
  EXPECT_TRUE(first);
  Frame();
  EXPECT_FALSE(inputs.GetAction(InputAction::DOWN));
  EXPECT_TRUE(inputs.maintainedInputs.actions.empty());
}

// No button release is injected; the disconnect alone has to end the action. The 40 frames go well
// past the 18 after which a forgotten hold would repeat.
TEST_F(InputManagerTest, UnpluggingThePadWhileAButtonIsHeldReleasesTheAction) {
  ToPadMode();
  bool first = false;
  Frame([] { InputInjector::SetPadButton(0, PadButton::A, true); });
  ASSERT_TRUE(inputs.GetActionRepeated(InputAction::UI_OK, first));
  Frame([] { InputInjector::PadDisconnect(0); });
  EXPECT_FALSE(inputs.GetAction(InputAction::UI_OK));
  EXPECT_TRUE(inputs.maintainedInputs.actions.empty());
  for (int f = 0; f < 40; ++f) {
    Frame();
    EXPECT_FALSE(inputs.GetActionRepeated(InputAction::UI_OK, first));
  }
}

// Answers for a single chosen action with whatever the test has set. It does no edge detection:
// `down` stays true over frames until the test clears it.
class FakeSource : public Zarn::IInputSource<InputAction> {
 public:
  InputAction action = InputAction::NONE;
  bool down = false, held = false;
  bool GetKeyDown(InputAction a) override { return down && a == action; }
  bool GetKey(InputAction a) override { return held && a == action; }
};

// The source is a local that the manager reaches by pointer, so it has to be unregistered before
// it goes out of scope.
TEST_F(InputManagerTest, InputSourcesAreMergedInEitherMode) {
  FakeSource source;
  source.action = InputAction::NAVIGATION_NEXT;
  inputs.RegisterInputSource(&source);
  for (bool padMode : {false, true}) {
    if (padMode) ToPadMode();
    source.down = source.held = true;
    Frame();
    bool first = false;
    EXPECT_TRUE(inputs.GetActionStart(InputAction::NAVIGATION_NEXT)) << padMode;
    EXPECT_TRUE(inputs.GetActionRepeated(InputAction::NAVIGATION_NEXT, first)) << padMode;
    InputAction any = InputAction::NONE;
    EXPECT_FALSE(inputs.AnyActionStart(any)) << "unbound actions come from sources only when asked by name";
    source.down = false;
    // These 17 frames and the one after the check make 18 since the press, the same long period as
    // for a key.
    for (int f = 0; f < 17; ++f) Frame();
    EXPECT_FALSE(inputs.GetActionRepeated(InputAction::NAVIGATION_NEXT, first));
    Frame();
    EXPECT_TRUE(inputs.GetActionRepeated(InputAction::NAVIGATION_NEXT, first)) << "held sources repeat";
    source.held = false;
    Frame();
    EXPECT_FALSE(inputs.GetAction(InputAction::NAVIGATION_NEXT));
  }
  source.action = InputAction::INVENTORY;
  // `held` is still false from the loop: `down` alone is enough to start an action.
  source.down = true;
  Frame();
  InputAction any = InputAction::NONE;
  EXPECT_TRUE(inputs.AnyActionStart(any));
  EXPECT_EQ(any, InputAction::INVENTORY);
  inputs.UnregisterInputSource(&source);
  Frame();
  EXPECT_FALSE(inputs.GetActionStart(InputAction::INVENTORY));
}

// The steps share one manager, so their order matters. The value 0.05 appears twice: on the way up
// it is not yet a press, and on the way down it still holds. The trigger lets go at 0.005, and
// only then can 0.5 count as a new press.
TEST_F(InputManagerTest, TriggersPressWithHysteresis) {
  InputInjector::PadConnect(0);
  struct Step {
    float value;
    bool justPressed, held;
  };
  const Step steps[] = {{0, false, false},    {0.05f, false, false},  {0.2f, true, true}, {0.3f, false, true},
                        {0.05f, false, true}, {0.005f, false, false}, {0.5f, true, true}};
  for (const Step& s : steps) {
    Frame([&] { InputInjector::SetPadAxis(0, PadAxis::RightTrigger, s.value); });
    EXPECT_EQ(inputs.GetRightTriggerPressed(), s.justPressed) << s.value;
    EXPECT_EQ(inputs.IsRightTriggerHeld(), s.held) << s.value;
    EXPECT_FALSE(inputs.GetLeftTriggerPressed());
  }
}

// The key stays physically down through the 30 frames, but the cleared press is ignored until it
// is released and pressed again.
TEST_F(InputManagerTest, ClearInputsMakesTheHeldPressActOnlyOnce) {
  Frame([] { InputInjector::KeyDown(KeyCode::Return); });
  bool first = false;
  ASSERT_TRUE(inputs.GetActionRepeated(InputAction::UI_OK, first));
  inputs.ClearInputs();
  for (int f = 0; f < 30; ++f) {
    Frame();
    EXPECT_FALSE(inputs.GetAction(InputAction::UI_OK));
  }
  Frame([] { InputInjector::KeyUp(KeyCode::Return); });
  Frame([] { InputInjector::KeyDown(KeyCode::Return); });
  EXPECT_TRUE(inputs.GetActionStart(InputAction::UI_OK));
}

// RB is 334 and LB 335, so LB is the one five above A at 330. None and the cast value 9 both give
// 0 instead of a button code.
TEST(KeyInfo, PadButtonsAreTheirPlatformCodes) {
  using Zarn::PadKeyCode;
  struct Case {
    PadKeyCode pad;
    int code;
  };
  const Case cases[] = {{PadKeyCode::A, 330},           {PadKeyCode::B, 331},    {PadKeyCode::X, 332},
                        {PadKeyCode::Y, 333},           {PadKeyCode::Back, 336}, {PadKeyCode::Start, 337},
                        {PadKeyCode::LB, 335},          {PadKeyCode::RB, 334},   {PadKeyCode::None, 0},
                        {static_cast<PadKeyCode>(9), 0}};
  for (const Case& c : cases) EXPECT_EQ(engine::ToInt(Zarn::GetCrossPlatformPadButton(c.pad)), c.code);

  // Adding a keyboard key alone appends to the action's list in call order, while the form with a
  // pad button replaces the whole binding. All three calls share one entry.
  Manager manager;
  manager.AddKey(InputAction::TOGGLE_MUSIC, KeyCode::M);
  manager.AddKey(InputAction::TOGGLE_MUSIC, KeyCode::Alpha0);
  EXPECT_EQ(manager.GetBinding(InputAction::TOGGLE_MUSIC)->keyboardKeyList,
            (std::vector<KeyCode>{KeyCode::M, KeyCode::Alpha0}));
  manager.AddKey(InputAction::TOGGLE_MUSIC, KeyCode::T, PadKeyCode::Y);
  EXPECT_EQ(manager.GetBinding(InputAction::TOGGLE_MUSIC)->keyboardKeyList, std::vector<KeyCode>{KeyCode::T})
      << "a full binding replaces the earlier one";
  EXPECT_EQ(manager.bindings().size(), 1u);
}

// With room for 3, pushing 4 drops the 1 and leaves 2, 3, 4, where index 0 is the oldest. Pop
// takes from the old end and PopFront from the new one, so 3 remains.
TEST(RingBuffer, OverwritesTheOldestAndPopsFromBothEnds) {
  Zarn::RingBuffer<int> ring(3);
  for (int v : {1, 2, 3, 4}) ring.Push(v);
  EXPECT_EQ(ring.Size(), 3);
  EXPECT_EQ(ring[0], 2);
  EXPECT_EQ(ring.First(), 2);
  EXPECT_EQ(ring.Last(), 4);
  EXPECT_EQ(ring.Pop(), 2);
  EXPECT_EQ(ring.PopFront(), 4);
  EXPECT_EQ(ring.Size(), 1);
  EXPECT_EQ(ring.First(), 3);
  ring.Clear();
  EXPECT_TRUE(ring.IsEmpty());
  ring.Push(9);
  EXPECT_EQ(ring.First(), 9);
  EXPECT_EQ(ring.Last(), 9);
}

// The pattern must match the very last entries: 7, 8 followed by 5 fails. A history shorter than
// the pattern answers false.
TEST(InputHistory, FinishWithComparesTheLatestEntriesOldestFirst) {
  struct Case {
    std::vector<int> pushed;
    bool finishesWith78;
  };
  const Case cases[] = {{{5, 7, 8}, true}, {{7, 8, 5}, false}, {{8}, false}};
  for (const Case& c : cases) {
    InputHistory history(16);
    for (int v : c.pushed) history.Push(v, 0);
    EXPECT_EQ(history.FinishWith({7, 8}), c.finishesWith78);
  }
}

}  // namespace
