/*
 * Feeds hand-made SDL events to the input layer and checks what Input reports, so no window, mouse
 * or pad is needed. Small builders fill in an event, Send passes it on with a fixed letterboxed
 * viewport, and BeginInputFrame starts a frame and clears the edges of the one before. Mouse and
 * touch positions go through that viewport and come out in picture pixels with y counted from the
 * bottom. Other tests call the translation functions for positions, keys, buttons and axes
 * directly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::Vec2;
using engine::platform::PictureViewport;

// A 1000×1000 window showing the 16:9 picture letterboxed: bars above and below.
PictureViewport Letterboxed() {
  // The picture fills the width, so its height is 1000 × 9 / 16 = 562.5 and the bars take (1000 -
  // 562.5) / 2 = 218.75 each. One window unit is 1920 / 1000 = 1.92 picture pixels.
  PictureViewport v;
  v.windowWidth = 1000;
  v.windowHeight = 1000;
  v.x = 0;
  v.y = 218.75f;
  v.width = 1000;
  v.height = 562.5f;
  return v;
}

SDL_Event Blank(Uint32 type) {
  SDL_Event e;
  // SDL_Event is a union, so clearing it all gives fields the tests don't set, such as the
  // modifiers or the mouse id, a defined zero.
  std::memset(&e, 0, sizeof e);
  e.type = type;
  return e;
}

// A repeat of 0 means a fresh press; SDL sets it for presses the system generates while a key is
// held.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e = Blank(type);
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

class InputSdlTest : public ::testing::Test {
 protected:
  void SetUp() override { InputInjector::Reset(); }
  void TearDown() override { InputInjector::Reset(); }
  void Send(const SDL_Event& e) { engine::platform::HandleInputEvent(e, _viewport); }

  engine::Engine _engine;
  PictureViewport _viewport = Letterboxed();
};

TEST(InputViewport, LetterboxedAndPillarboxedWindowsMapToPicturePixels) {
  struct Case {
    PictureViewport viewport;
    Vec2 window;
    Vec2 picture;
  };
  PictureViewport pillar;
  pillar.windowWidth = 2400;
  pillar.windowHeight = 1080;
  // A 1920-wide picture in a 2400-wide window leaves 480, half of it on each side. The scale is 1
  // here.
  pillar.x = 240;
  pillar.y = 0;
  pillar.width = 1920;
  pillar.height = 1080;
  // The top-bar case worked through: x = 500 × 1.92 = 960 and y = 1080 - (100 - 218.75) × 1.92 =
  // 1308. Values past the edges are kept, so a caller can tell that the pointer is off the
  // picture.
  const Case cases[] = {
      {Letterboxed(), {500, 500}, {960, 540}},      // centre
      {Letterboxed(), {0, 218.75f}, {0, 1080}},     // picture's top-left corner
      {Letterboxed(), {1000, 781.25f}, {1920, 0}},  // bottom-right corner
      {Letterboxed(), {500, 100}, {960, 1308}},     // over the top bar: off-picture, not clamped
      {pillar, {240, 1080}, {0, 0}},
      {pillar, {100, 540}, {-140, 540}},  // over the left bar
  };
  for (const Case& c : cases) {
    Vec2 p = engine::platform::WindowToPicture(c.window.x, c.window.y, c.viewport);
    EXPECT_NEAR(p.x, c.picture.x, 0.01) << c.window.x << "," << c.window.y;
    EXPECT_NEAR(p.y, c.picture.y, 0.01) << c.window.x << "," << c.window.y;
  }
}

TEST_F(InputSdlTest, KeysTranslateToKeyCodesAndIgnoreOsRepeat) {
  engine::platform::BeginInputFrame();
  Send(Key(SDL_KEYDOWN, SDLK_LEFT));
  Send(Key(SDL_KEYDOWN, SDLK_a));
  Send(Key(SDL_KEYDOWN, SDLK_KP_ENTER));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::GetButtonDown("Submit"));

  // The new frame clears the first press, so a GetKeyDown now could come only from the repeat
  // event.
  engine::platform::BeginInputFrame();
  Send(Key(SDL_KEYDOWN, SDLK_LEFT, 1));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow)) << "OS key repeat is not a new press";
  Send(Key(SDL_KEYUP, SDLK_LEFT));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));

  struct Case {
    SDL_Keycode sym;
    KeyCode code;
  };
  const Case cases[] = {{SDLK_RETURN, KeyCode::Return},
                        {SDLK_ESCAPE, KeyCode::Escape},
                        {SDLK_SPACE, KeyCode::Space},
                        {SDLK_0, KeyCode::Alpha0},
                        {SDLK_z, KeyCode::Z},
                        {SDLK_UP, KeyCode::UpArrow},
                        {SDLK_F1, KeyCode::F1},
                        {SDLK_F12, KeyCode::F12},
                        {SDLK_LSHIFT, KeyCode::LeftShift},
                        {SDLK_RCTRL, KeyCode::RightControl},
                        {SDLK_KP_5, KeyCode::Keypad5},
                        {SDLK_PAUSE, KeyCode::Pause}};
  for (const Case& c : cases) EXPECT_EQ(engine::platform::KeyCodeFromSdl(c.sym), c.code) << c.sym;
}

TEST_F(InputSdlTest, MouseArrivesInPicturePixels) {
  engine::platform::BeginInputFrame();
  SDL_Event move = Blank(SDL_MOUSEMOTION);
  move.motion.x = 250;
  move.motion.y = 500;
  Send(move);
  // 250 × 1.92 = 480, and 1080 - (500 - 218.75) × 1.92 = 540.
  EXPECT_NEAR(Input::mousePosition().x, 480, 0.01);
  EXPECT_NEAR(Input::mousePosition().y, 540, 0.01);

  SDL_Event down = Blank(SDL_MOUSEBUTTONDOWN);
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 500;
  // Event coordinates are whole numbers; 218 is just 0.75 above the picture and lands at about
  // 1081.4.
  down.button.y = 218;
  Send(down);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_GT(Input::mousePosition().y, 1080) << "over the bar: reported off the picture";

  SDL_Event wheel = Blank(SDL_MOUSEWHEEL);
  wheel.wheel.y = 2;
  Send(wheel);
  EXPECT_EQ(Input::mouseScrollDelta().y, 2);
}

TEST_F(InputSdlTest, TouchesAreNormalisedToTheWindowAndSynthesisedMouseIsIgnored) {
  engine::platform::BeginInputFrame();
  SDL_Event finger = Blank(SDL_FINGERDOWN);
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 123456789;
  // A fraction of the window, not of the picture: 0.5 × 1000 = 500 in both directions, which is
  // the picture's centre.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  Send(finger);
  // SDL also sends a mouse copy of the touch; Input makes its own, so this one must not move it.
  SDL_Event copy = Blank(SDL_MOUSEMOTION);
  // The id SDL puts on such copies. Were the event handled, the pointer would jump to x = 0 and
  // the mouse position check would fail.
  copy.motion.which = SDL_TOUCH_MOUSEID;
  copy.motion.x = 0;
  copy.motion.y = 0;
  Send(copy);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "SDL's large finger ids become small ones";
  EXPECT_NEAR(Input::GetTouch(0).position.x, 960, 0.01);
  EXPECT_NEAR(Input::GetTouch(0).position.y, 540, 0.01);
  EXPECT_NEAR(Input::mousePosition().x, 960, 0.01);

  engine::platform::BeginInputFrame();
  // The touch and finger ids stay as sent before, so the release finds the same touch.
  finger.type = SDL_FINGERUP;
  Send(finger);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(InputSdlTest, FocusLossReleasesKeysAndUnknownPadsAreIgnored) {
  engine::platform::BeginInputFrame();
  Send(Key(SDL_KEYDOWN, SDLK_x));
  SDL_Event button = Blank(SDL_CONTROLLERBUTTONDOWN);
  button.cbutton.which = 42;  // never opened
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(button);
  EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));

  engine::platform::BeginInputFrame();
  SDL_Event focus = Blank(SDL_WINDOWEVENT);
  // The key-up goes elsewhere once focus is gone, so without a release here X would stay held.
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  EXPECT_FALSE(Input::GetKey(KeyCode::X));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
}

}  // namespace

namespace {

TEST(InputSdlPad, ControllerButtonsAndAxesMapToTheGameNumbering) {
  using engine::PadButton;
  struct ButtonCase {
    Uint8 sdl;
    PadButton ours;
    int keyCode;
  };
  // A pad button's key code is 330 plus its number in the game: Start is 7 and gives 337.
  const ButtonCase buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::A, 330},
      {SDL_CONTROLLER_BUTTON_B, PadButton::B, 331},
      {SDL_CONTROLLER_BUTTON_X, PadButton::X, 332},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::Y, 333},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder, 334},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder, 335},  // LB is 5, not 4
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back, 336},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start, 337},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick, 338},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick, 339},
  };
  for (const ButtonCase& c : buttons) {
    PadButton b;
    ASSERT_TRUE(engine::platform::PadButtonFromSdl(c.sdl, &b)) << int(c.sdl);
    EXPECT_EQ(b, c.ours) << int(c.sdl);
    EXPECT_EQ(330 + static_cast<int>(b), c.keyCode);
  }
  PadButton dpad;
  ASSERT_TRUE(engine::platform::PadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_UP, &dpad));
  EXPECT_EQ(dpad, PadButton::DPadUp);

  struct AxisCase {
    Uint8 sdl;
    Sint16 value;
    engine::PadAxis ours;
    float expected;
  };
  // Both ends of SDL's uneven range, -32768 and 32767, must come out as 1 in size within 1e-4;
  // 16384 / 32767 is 0.500015, also inside the tolerance. Vertical stick axes change sign,
  // triggers don't.
  const AxisCase axes[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, engine::PadAxis::LeftX, 1},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, engine::PadAxis::LeftY, -1},  // SDL down is our negative
      {SDL_CONTROLLER_AXIS_RIGHTY, -32768, engine::PadAxis::RightY, 1},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, engine::PadAxis::LeftTrigger, 0.5f},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, engine::PadAxis::RightTrigger, 1},
  };
  for (const AxisCase& c : axes) {
    engine::PadAxis axis;
    float value = 0;
    ASSERT_TRUE(engine::platform::PadAxisFromSdl(c.sdl, c.value, &axis, &value)) << int(c.sdl);
    EXPECT_EQ(axis, c.ours);
    EXPECT_NEAR(value, c.expected, 1e-4);
  }
}

}  // namespace

namespace {

SDL_Event AltKey(Uint32 type, SDL_Keycode sym) {
  SDL_Event e = Key(type, sym);
  // IsWindowShortcut is given nothing but the event, so Alt has to be marked in the event's own
  // modifier field.
  e.key.keysym.mod = KMOD_LALT;
  return e;
}

TEST_F(InputSdlTest, FullscreenKeysStayWithTheWindow) {
  // Alt+Enter toggles fullscreen; it must not also confirm the menu that is open.
  engine::platform::BeginInputFrame();
  Send(Key(SDL_KEYDOWN, SDLK_LALT));
  EXPECT_TRUE(engine::platform::IsWindowShortcut(AltKey(SDL_KEYDOWN, SDLK_RETURN)));
  Send(AltKey(SDL_KEYDOWN, SDLK_RETURN));
  Send(AltKey(SDL_KEYDOWN, SDLK_KP_ENTER));
  Send(Key(SDL_KEYDOWN, SDLK_F11));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::KeypadEnter));
  EXPECT_FALSE(Input::GetKey(KeyCode::F11));
  EXPECT_FALSE(Input::GetButtonDown("Submit"));
  engine::platform::BeginInputFrame();
  // The press was swallowed, so its release must not show up as an edge either.
  Send(AltKey(SDL_KEYUP, SDLK_RETURN));
  Send(Key(SDL_KEYUP, SDLK_LALT));
  Send(Key(SDL_KEYUP, SDLK_F11));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));

  // Return alone still reaches the game, and a Return held before Alt is still released.
  engine::platform::BeginInputFrame();
  Send(Key(SDL_KEYDOWN, SDLK_RETURN));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  engine::platform::BeginInputFrame();
  // Alt is down only at the release. Dropping this event as a shortcut would leave Return held.
  Send(AltKey(SDL_KEYUP, SDLK_RETURN));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

}  // namespace
