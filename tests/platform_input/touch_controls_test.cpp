/*
 * Drives on-screen buttons, a direction pad and the switching between control sets with injected
 * fingers, keys and pad buttons, then reads the outcome back as game actions, object visibility or
 * button clicks. Objects are built on the fixture's canvas and frames are stepped by hand, with an
 * injection handed to the frame it belongs to, so the order of the Frame calls is the timeline
 * under test. Where timing matters, Watch is called after the setup frames, because the list it
 * fills is compared whole, one entry per update.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "platform_input/mobile_inputs.h"
#include "platform_input/touch_button_adapter.h"
#include "platform_input/touch_dpad.h"
#include "platform_input/touch_dpad_adapter.h"
#include "platform_input/touch_pad_button_adapater.h"
#include "toolkit/show_based_on_input_type.h"
#include "ui_input_world.h"

namespace {

using engine::GameObject;
using engine::InputInjector;
using engine::KeyCode;
using engine::PadButton;
using Zarn::Direction4;

class TouchControlsTest : public ::testing::Test {
 protected:
  // Records, during each frame's update, whether `action` started.
  void Watch(InputAction action) {
    // Entries from an earlier watch would shift the expected list, so it starts empty; assigning
    // duringUpdate then replaces the previous recorder, which keeps only one action watched at a
    // time.
    starts.clear();
    world.duringUpdate = [this, action] { starts.push_back(world.inputs.GetActionStart(action)); };
  }
  UiInputWorld world;
  std::vector<bool> starts;
};

// The action starts on the second recorded frame, where the finger lifts, and on no other. The tap
// is then repeated after a pad press has switched the input mode, to show that the mode does not
// gate touch.
TEST_F(TouchControlsTest, ATappedButtonStartsItsActionForOneUpdateInEitherMode) {
  auto& button = world.Box(*world.canvas, "Inventory", {300, 300}).AddComponent<TouchButtonAdapter>();
  button.inputAction = InputAction::INVENTORY;
  world.Frame();
  EXPECT_EQ(world.inputs.inputSourceCount(), 1);
  Watch(InputAction::INVENTORY);
  world.Frame([] { InputInjector::TouchBegin(0, {300, 300}); });
  world.Frame([] { InputInjector::TouchEnd(0, {300, 300}); });
  world.Frame();
  world.Frame();
  EXPECT_EQ(starts, (std::vector<bool>{false, true, false, false})) << "the tap lands when the finger lifts";

  InputInjector::PadConnect(0);
  world.Frame([] { InputInjector::SetPadButton(0, PadButton::Start, true); });
  ASSERT_FALSE(world.inputs.IsMouseAndKeyboard());
  // The recorder is still running and has added five entries by now, four from the first tap and
  // one from the pad press; dropping them leaves just the three frames of the second tap.
  starts.clear();
  // The finger drives the mouse, which flips the mode back: the tap counts all the same.
  world.Frame([] { InputInjector::TouchBegin(1, {300, 300}); });
  world.Frame([] { InputInjector::TouchEnd(1, {300, 300}); });
  world.Frame();
  EXPECT_EQ(starts, (std::vector<bool>{false, true, false}));

  button.gameObject().SetActive(false);
  EXPECT_EQ(world.inputs.inputSourceCount(), 0) << "unregistered when hidden";
}

// Unlike the tapped button above, this one starts its action in the frame the finger lands and
// holds it until that same finger lifts. Finger 1 lands 10 px away on the same button, and neither
// its press nor its release may restart or end the hold.
TEST_F(TouchControlsTest, AHeldButtonIgnoresASecondFinger) {
  engine::LogCapture log;
  {
    engine::ConstructionScope scope;  // as a scene is built: fields set before the components wake
    world.Box(*world.canvas, "Fill", {300, 300}).AddComponent<TouchPadButtonAdapater>().inputAction =
        InputAction::GRID_FILL;
    // Its inputAction is left unset on purpose: this is the source of the single warning counted
    // below, and the count of 1 also shows that the configured button stays quiet.
    world.Box(*world.canvas, "Unset", {900, 300}).AddComponent<TouchPadButtonAdapater>();
  }
  world.Frame();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "InputAction undefined"), 1);

  Watch(InputAction::GRID_FILL);
  world.Frame([] { InputInjector::TouchBegin(0, {300, 300}); });
  world.Frame([] { InputInjector::TouchBegin(1, {310, 300}); });
  world.Frame([] { InputInjector::TouchEnd(1, {310, 300}); });
  world.Frame();
  EXPECT_EQ(starts, (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(world.inputs.GetAction(InputAction::GRID_FILL)) << "lifting the second finger keeps it held";
  world.Frame([] { InputInjector::TouchEnd(0, {300, 300}); });
  world.Frame();
  EXPECT_FALSE(world.inputs.GetAction(InputAction::GRID_FILL));
}

// With the pad centred on (400, 400), a touch at (520, 400) is 120 px to the right and gives
// RIGHT; moving to (400, 530) is 130 px up and gives UP. The old direction has to be released
// before the new one is pressed, so that two directions are not held at once.
TEST_F(TouchControlsTest, SlidingOnThePadReleasesOneDirectionAndPressesTheNext) {
  GameObject& padObject = world.Box(*world.canvas, "DPad", {400, 400}, {300, 300});
  auto& pad = padObject.AddComponent<TouchDPad>();
  auto& adapter = padObject.AddComponent<TouchDPadAdapter>();
  auto& up = world.Box(padObject, "Up", {400, 520}, {60, 60}).GetComponent<engine::Graphic>()->gameObject();
  adapter.imageUp = up.GetComponent<engine::Graphic>();
  // The image lies over the point the finger slides to, so it is taken out of hit testing and
  // touches there reach the pad beneath it.
  adapter.imageUp.get()->SetRaycastTarget(false);
  std::vector<std::string> calls;
  pad.onDirectionPressed.Connect(
      [&](Direction4 d) { calls.push_back("pressed " + std::to_string(static_cast<int>(d))); });
  pad.onDirectionReleased.Connect(
      [&](Direction4 d) { calls.push_back("released " + std::to_string(static_cast<int>(d))); });
  world.Frame();

  Watch(InputAction::UP);
  world.Frame([] { InputInjector::TouchBegin(0, {520, 400}); });  // right of the centre
  EXPECT_TRUE(world.inputs.GetAction(InputAction::RIGHT));
  world.Frame([] { InputInjector::TouchMove(0, {400, 530}); });  // slid up
  world.Frame();
  // The numbers are the Direction4 values cast to int: 4 is reported for right and 1 for up.
  EXPECT_EQ(calls, (std::vector<std::string>{"pressed 4", "released 4", "pressed 1"}));
  EXPECT_EQ(starts, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(adapter.imageUp.get()->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  world.Frame([] { InputInjector::TouchEnd(0, {400, 530}); });
  EXPECT_EQ(adapter.imageUp.get()->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(world.inputs.GetAction(InputAction::UP));

  // Near the centre: no direction, no action, but the pad counts as pressed.
  world.Frame([] { InputInjector::TouchBegin(0, {430, 400}); });  // 30 px < 0.3 × 150
  // The dead zone reaches 0.3 × 150 = 45 px from the centre, so an offset of 30 px selects
  // nothing.
  EXPECT_EQ(pad.currentDirection(), Direction4::None);
  EXPECT_TRUE(adapter.pressed());
  for (InputAction a : {InputAction::UP, InputAction::DOWN, InputAction::LEFT, InputAction::RIGHT}) {
    EXPECT_FALSE(world.inputs.GetAction(a));
  }
}

// No frame runs between adding the component and the checks, so the pivot must already be
// corrected, and the error logged, when AddComponent returns.
TEST_F(TouchControlsTest, APadWithAnOffCentrePivotIsCorrected) {
  engine::LogCapture log;
  GameObject& padObject = world.Box(*world.canvas, "DPad", {400, 400}, {300, 300});
  padObject.transform().SetPivot({0, 0});
  padObject.AddComponent<TouchDPad>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "TouchDPad require a central pivot."), 1);
  EXPECT_EQ(padObject.transform().pivot(), (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(TouchControlsTest, MobileInputsShowTheChosenScheme) {
  int scheme = MobileInputs::CONTROLS_PAD;
  MobileInputs::SetControlSchemeSource([&] { return scheme; });
  GameObject& root = world.canvas->CreateChild("Controls");
  GameObject& padRoot = root.CreateChild("Pad");
  GameObject& touchRoot = root.CreateChild("Touch");
  auto& mobile = root.AddComponent<MobileInputs>();
  mobile.padControlsRoot = &padRoot;
  mobile.touchControlsRoot = &touchRoot;
  world.Frame();
  EXPECT_TRUE(padRoot.activeSelf());
  EXPECT_FALSE(touchRoot.activeSelf());
  scheme = MobileInputs::CONTROLS_TOUCH;
  // Changing the variable alone tells nobody; RefreshAll makes the component ask the source again
  // and swap the two roots.
  MobileInputs::RefreshAll();
  EXPECT_FALSE(padRoot.activeSelf());
  EXPECT_TRUE(touchRoot.activeSelf());
  // The source is static and its lambda refers to the local scheme, so it has to be cleared before
  // this function returns or later calls would read a dead variable.
  MobileInputs::SetControlSchemeSource({});
}

TEST_F(TouchControlsTest, OnScreenControlsAppearWithFingersAndHideOnKeysOrPad) {
  std::optional<engine::ConstructionScope> scope;  // as a scene is built: fields set before waking
  scope.emplace();
  GameObject& mobileRoot = world.canvas->CreateChild("Touch Controls");
  GameObject& padHints = world.canvas->CreateChild("Pad Hints");
  GameObject& keyHints = world.canvas->CreateChild("Key Hints");
  auto& show = world.canvas->CreateChild("Switch").AddComponent<Zarn::ShowBasedOnInputType>();
  show.mobileObjectRoot = &mobileRoot;
  show.padObjectRoot = &padHints;
  show.mouseKeyboardObjectRoot = &keyHints;
  // Ending the scope here lets the switch wake with its three roots already assigned; the optional
  // allows that mid-function while the references above stay usable.
  scope.reset();
  world.Frame();
  EXPECT_FALSE(mobileRoot.activeSelf()) << "a desktop starts without them";
  EXPECT_TRUE(keyHints.activeSelf());

  world.Frame([] { InputInjector::TouchBegin(0, {100, 100}); });
  world.Frame([] { InputInjector::TouchEnd(0, {100, 100}); });
  world.Frame();
  EXPECT_TRUE(mobileRoot.activeSelf());
  EXPECT_FALSE(keyHints.activeSelf());
  world.TapKey(KeyCode::DownArrow);
  EXPECT_FALSE(mobileRoot.activeSelf()) << "keys hide them";

  world.Frame([] { InputInjector::TouchBegin(0, {100, 100}); });
  world.Frame([] { InputInjector::TouchEnd(0, {100, 100}); });
  // An assertion rather than an expectation: if the controls were not showing again, the pad check
  // below would pass without proving anything.
  ASSERT_TRUE(mobileRoot.activeSelf());
  InputInjector::PadConnect(0);
  world.Frame([] { InputInjector::SetPadButton(0, PadButton::A, true); });
  world.Frame();
  EXPECT_FALSE(mobileRoot.activeSelf()) << "a pad hides them";
  EXPECT_TRUE(padHints.activeSelf());
  EXPECT_FALSE(keyHints.activeSelf());
}

TEST_F(TouchControlsTest, TheUiSubmitsWithTheGamesOkActionFromAnyDevice) {
  auto& button = world.Box(*world.canvas, "OK", {960, 540}).AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Connect([&] { ++clicks; });
  world.Frame();
  // Submit goes to the selected button, so nothing below would click without this.
  button.Select();
  world.TapKey(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
  InputInjector::PadConnect(0);
  world.Frame([] { InputInjector::SetPadButton(0, PadButton::A, true); });
  EXPECT_EQ(clicks, 2) << "the first pad press already submits, before the mode follows it";
  world.Frame([] { InputInjector::SetPadButton(0, PadButton::A, false); });
  // Space is added to the action at run time and submits straight away, while KeypadEnter, which
  // is not bound to it, leaves the count at 3.
  world.inputs.AddKey(InputAction::UI_OK, KeyCode::Space);
  world.TapKey(KeyCode::Space);
  EXPECT_EQ(clicks, 3) << "the bindings decide, not the platform's Submit button";
  world.TapKey(KeyCode::KeypadEnter);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
