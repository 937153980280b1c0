/*
 * Tests game controllers at two levels: virtual SDL joysticks plugged in and out while the input
 * layer listens, and the text format of controller mapping lines. The device tests attach a
 * joystick and then call Pump to run one input frame, because plugging, unplugging and button
 * changes reach Input as SDL events. The mapping tests need no device and check strings alone.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/pad_mappings.h"
#include "engine/input/sdl_input.h"
#include "engine/log.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::LogCapture;
using engine::LogLevel;

// Real SDL devices, without hardware: SDL's virtual joysticks go through the same hot-plug and
// controller events as a pad on a USB port.
class InputPadDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputInjector::Reset();
    engine::platform::InitInputDevices(false);
  }
  void TearDown() override {
    for (int index : _attached) SDL_JoystickDetachVirtual(index);
    // Hands the removal events to the input layer while it is still running, before the shutdown
    // below.
    Pump();
    engine::platform::ShutdownInputDevices();
    InputInjector::Reset();
  }
  // One frame's events: edges cleared, SDL's queue handed to the input layer.
  void Pump() {
    // Must come first: it clears the last frame's edges, so presses and releases from the events
    // below stay readable until the next Pump.
    engine::platform::BeginInputFrame();
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) engine::platform::HandleInputEvent(event, _viewport);
  }
  int Attach(SDL_JoystickType type) {
    // Six axes, 15 buttons and no hats: enough for SDL's standard controller layout up to the
    // D-pad.
    int index = SDL_JoystickAttachVirtual(type, 6, 15, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    _attached.push_back(index);
    return index;
  }

  engine::Engine _engine;
  engine::platform::PictureViewport _viewport;
  std::vector<int> _attached;
};

TEST_F(InputPadDeviceTest, UnpluggingAPadWhileAButtonIsHeldReleasesIt) {
  int index = Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  Pump();
  ASSERT_EQ(Input::padCount(), 1);
  // SDL counts opens, so closing this handle later doesn't close the joystick for the input layer.
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_NE(joystick, nullptr);
  // Takes effect at the next SDL_JoystickUpdate, inside Pump.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  Pump();
  ASSERT_TRUE(Input::GetKey(KeyCode::JoystickButton0));

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(index);
  // Already detached, so TearDown must not detach the same index again.
  _attached.clear();
  Pump();
  EXPECT_EQ(Input::padCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
  // Unplugging gives a normal release edge for one frame, so code waiting for the key to go up
  // still sees it.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
  Pump();
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0)) << "nothing stays held";
}

TEST_F(InputPadDeviceTest, APadWithoutMappingIsReportedOnceAndIgnored) {
  LogCapture log;
  Attach(SDL_JOYSTICK_TYPE_UNKNOWN);
  Pump();
  Attach(SDL_JOYSTICK_TYPE_UNKNOWN);  // the same kind of device again
  Pump();
  EXPECT_EQ(Input::padCount(), 0);
  int reports = 0;
  for (const auto& line : log.lines()) {
    reports += line.level == LogLevel::Warning && line.text.find("has no button mapping") != std::string::npos;
  }
  EXPECT_EQ(reports, 1) << "one line per kind of device";
}

}  // namespace

namespace {

TEST(PadMappings, BadLinesAreNamedWithSourceAndLineAndGoodOnesPass) {
  // Uses the less common forms too: a half axis (-leftx), a hat (h0.1), an inverted axis (a2~), a
  // platform field and a trailing comma.
  const char* good =
      "03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,x:b2,y:b3,"
      "back:b6,start:b7,leftx:a0,lefty:a1,-leftx:a0,dpup:h0.1,lefttrigger:a2~,platform:Linux,";
  EXPECT_EQ(engine::PadMappings::CheckLine(good), "");
  EXPECT_EQ(engine::PadMappings::CheckLine("xinput,XInput Controller,a:b0,b:b1"), "");
  struct Case {
    const char* line;
    const char* problem;
  };
  const Case cases[] = {
      {"not a mapping", "expected: GUID,name,button:input,..."},
      {"1234,Pad,a:b0", "bad controller id '1234' (32 hex digits expected)"},
      {"03000000de280000ff11000001000000,,a:b0", "missing the controller name"},
      {"03000000de280000ff11000001000000,Pad,jump:b0", "unknown button 'jump'"},
      {"03000000de280000ff11000001000000,Pad,a:q0", "bad input 'q0' for a (expected bN, aN or hN.M)"},
      {"03000000de280000ff11000001000000,Pad,platform:Linux", "no buttons mapped"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PadMappings::CheckLine(c.line), c.problem) << c.line;

  engine::LogCapture log;
  std::vector<std::string> added;
  std::string text = std::string("# my pads\n\n") + good + "\n03000000de280000ff11000001000000,Pad,jump:b0\n";
  int count = engine::PadMappings::ForEachGoodLine(text, "gamecontrollerdb.txt",
                                                   [&](const std::string& line) { added.push_back(line); });
  EXPECT_EQ(count, 1);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "gamecontrollerdb.txt:4: unknown button 'jump'"), 1);
}

}  // namespace
