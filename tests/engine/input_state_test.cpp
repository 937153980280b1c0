/*
 * Feeds made-up input events to the engine and checks what a game would read back. Events enter
 * through InputInjector, an Engine tick processes them, and the static Input queries are then
 * compared with the expected state, so a check after Frame describes one finished frame. Input
 * state is static and shared by the tests, which is why the fixture resets it around them. Tests
 * that count log lines create their LogCapture before the calls that write those lines.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::PadAxis;
using engine::PadButton;
using engine::TouchPhase;

// Input and InputInjector are used without an instance, so events from one test would reach the
// next in the same process. Reset runs before a test to start from a known state, and after it to
// leave nothing held for others.
class InputStateTest : public ::testing::Test {
 protected:
  void SetUp() override { InputInjector::Reset(); }
  void TearDown() override { InputInjector::Reset(); }

  // One frame as the App runs it: edges cleared, events injected, then the update pass.
  template <class F>
  void Frame(F&& inject, float dt = 0.05f) {
    // Clearing has to come before the injection: done afterwards it would wipe the edges the
    // callback has just raised, and the tests could not see a press.
    InputInjector::BeginFrame();
    inject();
    _engine.Tick(dt);
  }
  // Lets time pass without new events. Pass a float such as 0.1f: an int or double matches the
  // template above better, which would then try to call the number.
  void Frame(float dt = 0.05f) {
    Frame([] {}, dt);
  }

  engine::Engine _engine;
};

TEST_F(InputStateTest, KeyEdgesLastOneFrame) {
  Frame([] { InputInjector::KeyDown(KeyCode::X); });
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::X));
  EXPECT_TRUE(Input::GetKey(KeyCode::X));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::X));
  EXPECT_FALSE(Input::GetKey(KeyCode::C));

  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::X));
  EXPECT_TRUE(Input::GetKey(KeyCode::X)) << "held between the edges";

  Frame([] { InputInjector::KeyUp(KeyCode::X); });
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
  EXPECT_FALSE(Input::GetKey(KeyCode::X));

  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::X));
}

TEST_F(InputStateTest, PressAndReleaseInOneFrameKeepsBothEdges) {
  // A tap shorter than a frame is latched: pressed and held for its frame, released the next,
  // so readers of held state (axes, repeats) see it as well as readers of edges.
  InputInjector::PadConnect(0);
  Frame([] {
    InputInjector::KeyDown(KeyCode::Return);
    InputInjector::KeyUp(KeyCode::Return);
    InputInjector::SetPadButton(0, PadButton::A, true);
    InputInjector::SetPadButton(0, PadButton::A, false);
  });
  for (KeyCode code : {KeyCode::Return, KeyCode::JoystickButton0}) {
    EXPECT_TRUE(Input::GetKeyDown(code));
    EXPECT_TRUE(Input::GetKey(code));
    EXPECT_FALSE(Input::GetKeyUp(code));
  }
  EXPECT_TRUE(Input::GetButtonDown("Submit"));

  Frame();
  for (KeyCode code : {KeyCode::Return, KeyCode::JoystickButton0}) {
    EXPECT_FALSE(Input::GetKeyDown(code));
    EXPECT_FALSE(Input::GetKey(code));
    EXPECT_TRUE(Input::GetKeyUp(code)) << "the release arrives with the next frame";
  }
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));

  // Tap, release and tap again inside one frame: one press, still held.
  Frame([] {
    InputInjector::KeyDown(KeyCode::X);
    InputInjector::KeyUp(KeyCode::X);
    InputInjector::KeyDown(KeyCode::X);
  });
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::X));
  // A release postponed from the middle of the sequence would show up in this frame; the later
  // press has cancelled it.
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::X)) << "the last event was a press";
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::X));
}

TEST_F(InputStateTest, PadButtonsAnswerAsKeyCode330PlusIndex) {
  struct Case {
    PadButton button;
    int code;
  };
  const Case cases[] = {
      {PadButton::A, 330},
      {PadButton::B, 331},
      {PadButton::X, 332},
      {PadButton::Y, 333},
      {PadButton::RightShoulder, 334},
      {PadButton::LeftShoulder, 335},
      {PadButton::Back, 336},
      {PadButton::Start, 337},
      {PadButton::LeftStick, 338},
      {PadButton::RightStick, 339},
  };
  InputInjector::PadConnect(1, "Second");  // any pad answers the joystick codes
  for (const Case& c : cases) {
    Frame([&] { InputInjector::SetPadButton(1, c.button, true); });
    // Scans all twenty joystick codes, 330 to 349, so a button must raise its own code and no
    // other: B gives true at 331 and false at the other nineteen.
    for (int code = 330; code < 350; ++code) {
      EXPECT_EQ(Input::GetKey(static_cast<KeyCode>(code)), code == c.code) << "button " << static_cast<int>(c.button);
      EXPECT_EQ(Input::GetKeyDown(static_cast<KeyCode>(code)), code == c.code);
    }
    Frame([&] { InputInjector::SetPadButton(1, c.button, false); });
    EXPECT_TRUE(Input::GetKeyUp(static_cast<KeyCode>(c.code)));
  }
}

TEST_F(InputStateTest, DPadIsNoButtonButFeedsTheAxes) {
  InputInjector::PadConnect(0);
  Frame([] { InputInjector::SetPadButton(0, PadButton::DPadLeft, true); });
  for (int code = 330; code < 350; ++code) EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(code)));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  EXPECT_EQ(Input::GetAxisRaw("MoveHorizontal"), -1);
  // An axis can be asked like a button, and the push to -1 counts as a press, so the negative
  // direction raises the edge as well.
  EXPECT_TRUE(Input::GetButtonDown("MoveHorizontalPad"));
  Frame();
  EXPECT_FALSE(Input::GetButtonDown("MoveHorizontalPad")) << "the press edge lasts one frame";
  EXPECT_TRUE(Input::GetButton("MoveHorizontalPad"));
}

TEST_F(InputStateTest, SecondPadHotPlugsWithLogLines) {
  engine::LogCapture log;
  InputInjector::PadConnect(0, "First");
  Frame([] { InputInjector::PadConnect(1, "Second"); });
  EXPECT_EQ(Input::padCount(), 2);
  EXPECT_TRUE(Input::padConnected(1));
  EXPECT_EQ(Input::padName(1), "Second");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Gamepad 1 connected: Second"), 1);

  Frame([] { InputInjector::SetPadButton(1, PadButton::A, true); });
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
  EXPECT_TRUE(Input::GetPadButton(1, PadButton::A));
  EXPECT_FALSE(Input::GetPadButton(0, PadButton::A));

  // Button A is still down when the pad goes, and no release event is injected; the key-up edge
  // comes from the disconnect itself.
  Frame([] { InputInjector::PadDisconnect(1); });
  EXPECT_EQ(Input::padCount(), 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0)) << "a pad that leaves releases its buttons";
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Gamepad 1 disconnected: Second"), 1);

  Frame([] { InputInjector::PadConnect(1, "Second"); });
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0)) << "a reconnected pad starts released";
}

TEST_F(InputStateTest, KeyboardDoesNotFeedTheMoveAxes) {
  // At 0.15 per frame the smoothed axis needs seven frames to reach 1, so ten leave it clamped
  // there and the exact comparison holds.
  for (int i = 0; i < 10; ++i) Frame([] { InputInjector::KeyDown(KeyCode::RightArrow); });
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_EQ(Input::GetAxisRaw("MoveHorizontalKeyboard"), 1);
  for (const char* axis : {"MoveHorizontal", "MoveHorizontalPad", "LookHorizontal"}) {
    EXPECT_EQ(Input::GetAxis(axis), 0) << axis;
    EXPECT_EQ(Input::GetAxisRaw(axis), 0) << axis;
    EXPECT_FALSE(Input::GetButton(axis)) << axis;
  }
}

TEST_F(InputStateTest, SticksHaveADeadZoneAndVerticalIsPositiveUp) {
  struct Case {
    PadAxis axis;
    float value;
    const char* name;
    float expected;
  };
  // The dead zone is cut off and the rest stretched back to the full range: (0.595 - 0.19) / (1 -
  // 0.19) = 0.405 / 0.81 = 0.5. The stick values 0.15, -0.18 and 0.1 lie inside the zone and read
  // 0, while -1 still reaches -1.
  const Case cases[] = {
      {PadAxis::LeftX, 0.15f, "MoveHorizontal", 0},
      {PadAxis::LeftX, -0.18f, "MoveHorizontal", 0},
      {PadAxis::LeftX, 0.595f, "MoveHorizontal", 0.5f},  // rescaled past the 0.19 dead zone
      {PadAxis::LeftX, -1, "MoveHorizontal", -1},
      {PadAxis::LeftY, 1, "Vertical", 1},
      {PadAxis::LeftY, -0.595f, "MoveVertical", -0.5f},
      {PadAxis::RightY, 0.1f, "LookVertical", 0},
      {PadAxis::RightX, 1, "LookHorizontal", 1},
      {PadAxis::LeftTrigger, 0.05f, "LT", 0.05f},  // triggers are raw
      {PadAxis::RightTrigger, 1, "RT", 1},
  };
  InputInjector::PadConnect(0);
  for (const Case& c : cases) {
    Frame([&] { InputInjector::SetPadAxis(0, c.axis, c.value); });
    EXPECT_NEAR(Input::GetAxis(c.name), c.expected, 1e-4) << c.name << " at " << c.value;
    EXPECT_NEAR(Input::GetAxisRaw(c.name), c.expected, 1e-4) << c.name << " at " << c.value;
    // LeftY is last used at -0.595; without this return to rest it would still be pushed down when
    // the up arrow is tested on Vertical after the loop.
    Frame([&] { InputInjector::SetPadAxis(0, c.axis, 0); });
  }
  Frame([] { InputInjector::KeyDown(KeyCode::UpArrow); });
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
}

TEST_F(InputStateTest, KeyAxesSmoothTowardOneAndSnapOnReversal) {
  // Sensitivity 3 per second: 0.15 per 0.05 s frame.
  Frame([] { InputInjector::KeyDown(KeyCode::RightArrow); });
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.15f, 1e-4);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.30f, 1e-4);
  // Two frames gave 0.30 and six more would add 0.90, 1.20 in all, so the value has to be clamped
  // to give exactly 1.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "reaches 1 and stays there";

  // Without the snap, one frame from 1 would only bring the axis down to 0.85; starting again from
  // 0 gives -0.15 at once.
  Frame([] {
    InputInjector::KeyUp(KeyCode::RightArrow);
    InputInjector::KeyDown(KeyCode::LeftArrow);
  });
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4) << "jumps to 0 first, then moves left";

  // One 0.05 s frame has to undo the whole 0.15, which takes a gravity of at least 3 per second,
  // and the value must stop at 0 and not run past it.
  Frame([] { InputInjector::KeyUp(KeyCode::LeftArrow); });
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-4) << "gravity brings it back";
}

TEST_F(InputStateTest, ResetInputAxesHoldsEverythingReleasedUntilPressedAgain) {
  InputInjector::PadConnect(0);
  for (int i = 0; i < 10; ++i) {
    Frame([] {
      InputInjector::KeyDown(KeyCode::RightArrow);
      InputInjector::SetPadButton(0, PadButton::A, true);
      InputInjector::SetPadAxis(0, PadAxis::LeftX, 1);
    });
  }
  ASSERT_EQ(Input::GetAxis("Horizontal"), 1);
  Input::ResetInputAxes();
  auto allReleased = [] {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("MoveHorizontal"), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetButton("Submit"));
  };
  allReleased();
  // No release has been injected yet, so the inputs still count as down at the source; further
  // ticks must not bring them back.
  Frame();
  Frame();
  allReleased();

  Frame([] {
    InputInjector::KeyUp(KeyCode::RightArrow);
    InputInjector::SetPadButton(0, PadButton::A, false);
    InputInjector::SetPadAxis(0, PadAxis::LeftX, 0);
  });
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::RightArrow)) << "its release was already consumed";
  // Fresh presses after the release count again. A stick at 0.8 reads (0.8 - 0.19) / 0.81, about
  // 0.753, hence the bound of 0.7. Submit is driven here by pad button A alone.
  Frame([] {
    InputInjector::KeyDown(KeyCode::RightArrow);
    InputInjector::SetPadButton(0, PadButton::A, true);
    InputInjector::SetPadAxis(0, PadAxis::LeftX, 0.8f);
  });
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_GT(Input::GetAxis("MoveHorizontal"), 0.7f);
}

TEST_F(InputStateTest, TouchPhasesAndTheEndedReport) {
  // The finger id is 3 but the touch is read at index 0: GetTouch takes a place in the current
  // list, not an id.
  Frame([] { InputInjector::TouchBegin(3, {100, 200}); });
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Frame([] { InputInjector::TouchMove(3, {130, 190}); });
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vec2(30, -10));
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vec2(130, 190));

  Frame([] { InputInjector::TouchEnd(3, {130, 190}); });
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  Frame();
  EXPECT_EQ(Input::touchCount(), 0) << "reported once, then dropped";
}

TEST_F(InputStateTest, TapWithinOneFrameReportsBeganThenEnded) {
  Frame([] {
    InputInjector::TouchBegin(0, {10, 10});
    InputInjector::TouchEnd(0, {10, 10});
  });
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // No event is injected here; the end was held back from the frame before so that Began and Ended
  // can both be seen.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // This is two frames (0.10 s) after the first touch began and 2 units away on each axis, near
  // enough to count as the same place. The list holds one touch because the ended one has already
  // gone.
  Frame([] { InputInjector::TouchBegin(0, {12, 12}); });
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2) << "a quick second tap at the same place";
}

TEST_F(InputStateTest, PrimaryTouchDrivesTheMouse) {
  Frame([] { InputInjector::TouchBegin(0, {300, 400}); });
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(300, 400));
  EXPECT_TRUE(Input::mouseDrivenByTouch());
  Frame([] { InputInjector::TouchBegin(1, {900, 900}); });
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(300, 400)) << "only the first finger";
  // Lifting the first finger releases mouse button 0 even though finger 1 is still down.
  Frame([] { InputInjector::TouchEnd(0, {310, 400}); });
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame([] { InputInjector::MouseMove({5, 5}); });
  EXPECT_FALSE(Input::mouseDrivenByTouch());
}

TEST_F(InputStateTest, UnknownAxisReadsZeroAndIsReportedOnce) {
  engine::LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Input axis 'Jump' is not defined."), 1);
}

TEST_F(InputStateTest, TheGameCanRedefineTheAxes) {
  engine::AxisDefinition jump;
  jump.name = "Jump";
  jump.positiveButton = KeyCode::Space;
  Input::AddAxisDefinition(jump);
  Frame([] { InputInjector::KeyDown(KeyCode::Space); });
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  // Replaces the whole table with an empty one, so even the default Horizontal is gone and reads
  // 0.
  Input::SetAxisDefinitions({});
  engine::LogCapture log;
  EXPECT_FALSE(Input::HasAxis("Horizontal"));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputStateTest, LosingFocusReleasesHeldKeys) {
  Frame([] { InputInjector::KeyDown(KeyCode::X); });
  // No KeyUp is injected: losing focus makes the release itself, because a key let go while
  // another window has focus would otherwise stay held.
  Frame([] { InputInjector::SetFocus(false); });
  EXPECT_FALSE(Input::GetKey(KeyCode::X));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
  EXPECT_FALSE(Input::hasFocus());
}

TEST_F(InputStateTest, KeyNamesRoundTrip) {
  struct Case {
    const char* name;
    int code;
  };
  // Letters use the lower-case ASCII codes although their names are upper case, so A is 97.
  // Numbered names run on without gaps: F12 is 282 + 11 = 293 and JoystickButton19 is 330 + 19 =
  // 349.
  const Case cases[] = {{"Return", 13},
                        {"Escape", 27},
                        {"Space", 32},
                        {"Alpha0", 48},
                        {"Alpha9", 57},
                        {"A", 97},
                        {"Z", 122},
                        {"UpArrow", 273},
                        {"DownArrow", 274},
                        {"RightArrow", 275},
                        {"LeftArrow", 276},
                        {"F1", 282},
                        {"F12", 293},
                        {"RightShift", 303},
                        {"LeftShift", 304},
                        {"LeftControl", 306},
                        {"LeftAlt", 308},
                        {"Mouse0", 323},
                        {"JoystickButton0", 330},
                        {"JoystickButton19", 349},
                        {"KeypadEnter", 271}};
  for (const Case& c : cases) {
    KeyCode code = KeyCode::None;
    ASSERT_TRUE(engine::KeyCodeFromName(c.name, &code)) << c.name;
    EXPECT_EQ(engine::ToInt(code), c.code) << c.name;
    EXPECT_EQ(engine::KeyCodeName(code), c.name);
  }
  KeyCode code;
  EXPECT_FALSE(engine::KeyCodeFromName("Foo", &code));
  EXPECT_FALSE(engine::KeyCodeFromName("a", &code)) << "names are the enumerators, case-sensitive";
}

}  // namespace
