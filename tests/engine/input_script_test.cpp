/*
 * Tests input scripts, text whose lines name a frame and an input event, from parsing to what
 * Input reports. ScriptPlayer parses the text, Apply injects the events that are due, and the
 * tests then query Input. A press or release edge lasts one frame, so tests stop at the frame they
 * want to inspect. The injected state is shared between tests, hence the reset before and after.
 * The error tests only load text and compare messages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/script_player.h"
#include "engine/log.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::ScriptPlayer;

class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { InputInjector::Reset(); }
  void TearDown() override { InputInjector::Reset(); }

  // Runs frames `from`..`to` of the script the way the App does.
  void Run(ScriptPlayer& script, long long from, long long to) {
    // Both ends are included. BeginFrame must precede Apply, or it would clear the edges the
    // script has just injected; after Run the edges of the last frame are still readable.
    for (long long f = from; f <= to; ++f) {
      InputInjector::BeginFrame();
      script.Apply(f);
      _engine.Tick(1.0f / 60);
    }
  }

  engine::Engine _engine;
};

// Pad lines without a number mean pad 0. Frame 9 has no line, so the release of the click on frame
// 8 has to come from the click itself.
constexpr const char* kGoodScript = R"(# a comment, then a blank line

1 key tap Return
2 key down LeftArrow   # trailing comment
3 key up LeftArrow
4 pad connect
4 pad down A
5 pad tap LB 0
6 pad axis LeftX -0.75
7 mouse move 100 50
8 mouse click 960 540 right
10 touch down 2 10 1070
11 touch move 2 20 1070
12 touch up 2 20 1070
13 quit
)";

TEST_F(InputScriptTest, GoodScriptDrivesInputFrameByFrame) {
  ScriptPlayer script;
  std::string error;
  ASSERT_TRUE(script.LoadFromText(kGoodScript, "good.txt", &error)) << error;

  Run(script, 1, 1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  Run(script, 2, 2);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return)) << "a tap releases on the next frame";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  Run(script, 3, 3);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
  Run(script, 4, 4);
  EXPECT_TRUE(Input::padConnected(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
  Run(script, 5, 5);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton5)) << "LB is button 5";
  Run(script, 6, 6);
  EXPECT_NEAR(Input::GetPadAxis(0, engine::PadAxis::LeftX), -0.75f, 1e-6);
  Run(script, 7, 7);
  // 1080 - 50 = 1030, as Input counts y from the bottom.
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(100, 1030)) << "script y counts from the top";
  Run(script, 8, 8);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(960, 540));
  Run(script, 9, 9);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  Run(script, 10, 10);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vec2(10, 10));
  // Frame 11 moves the finger and 12 lifts it; the touch stays listed during the frame it ends.
  Run(script, 11, 12);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  // The player itself is asked about the quit line; frame 13 need not be applied.
  EXPECT_FALSE(script.quitRequestedAt(12));
  EXPECT_TRUE(script.quitRequestedAt(13));
}

TEST_F(InputScriptTest, SkippedFramesAreAppliedLateNotLost) {
  ScriptPlayer script;
  std::string error;
  ASSERT_TRUE(script.LoadFromText("5 key down Space\n3 key down X\n", "s.txt", &error)) << error;
  Run(script, 1, 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::X));
  InputInjector::BeginFrame();
  // Frames 2 to 8 were not run, yet both events, due at 3 and 5, are applied now. Their lines
  // stand in reverse order, which the loader accepts.
  script.Apply(9);
  EXPECT_TRUE(Input::GetKey(KeyCode::X));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputScriptTest, PadEventsBeforeAConnectAreReported) {
  ScriptPlayer script;
  std::string error;
  // Loading accepts the line because pad 1 is within 0 to 3; whether it is connected is known only
  // when the frame runs.
  ASSERT_TRUE(script.LoadFromText("2 pad down A 1\n", "s.txt", &error)) << error;
  engine::LogCapture log;
  Run(script, 1, 2);
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
  EXPECT_EQ(
      log.Count(engine::LogLevel::Warning, "Script frame 2: pad 1 is not connected (add a 'pad connect' line first)."),
      1);
}

TEST(InputScriptErrors, BadLinesNameFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 key tap Return\n# ok\n\n4 key down Foo\n", "script.txt:4: unknown key 'Foo'"},
      {"x key down A\n", "script.txt:1: expected a frame number, got 'x'"},
      {"0 key down A\n", "script.txt:1: frame numbers count from 1"},
      {"1 joystick down A\n", "script.txt:1: unknown device 'joystick' (expected key, pad, mouse, touch or quit)"},
      {"1 key press A\n", "script.txt:1: unknown key action 'press' (expected down, up or tap)"},
      {"1 pad down Z\n", "script.txt:1: unknown pad button 'Z'"},
      {"1 pad down A 9\n", "script.txt:1: pad 9 out of range (0 to 3)"},
      {"1 pad axis LeftZ 1\n", "script.txt:1: unknown pad axis 'LeftZ'"},
      {"1 mouse click 10 ten\n", "script.txt:1: bad number 'ten'"},
      {"1 mouse click 10 10 side\n", "script.txt:1: unknown mouse button 'side' (expected left, right or middle)"},
      {"1 touch down 1 10\n", "script.txt:1: expected: touch down <id> <x> <y>"},
      {"1 key down A B\n", "script.txt:1: unexpected 'B'"},
  };
  for (const Case& c : cases) {
    ScriptPlayer script;
    std::string error;
    EXPECT_FALSE(script.LoadFromText(c.text, "script.txt", &error)) << c.text;
    EXPECT_EQ(error, c.error);
    // The first case has a valid line before the bad one, and that is dropped as well.
    EXPECT_TRUE(script.events().empty()) << "nothing is kept from a bad file";
  }
}

TEST(InputScriptErrors, LoadReadsTheFileAndNamesItInErrors) {
  std::string path = ::testing::TempDir() + "input_script_test.txt";
  {
    // The block closes the stream, which flushes the text before Load reads the file.
    std::ofstream out(path);
    out << "1 key down Return\n2 key down Nope\n";
  }
  ScriptPlayer script;
  std::string error;
  EXPECT_FALSE(script.Load(path, &error));
  EXPECT_EQ(error, path + ":2: unknown key 'Nope'");

  EXPECT_FALSE(script.Load(path + ".missing", &error));
  EXPECT_EQ(error, path + ".missing: cannot be read");
}

}  // namespace
