/*
 * Turns SDL events into InputInjector calls for keys, mouse, wheel, pads, touches and window
 * focus. InitInputDevices opens the pads present at start-up, and HandleInputEvent then opens and
 * closes others as device events arrive. Two file-level tables turn SDL's pad instance ids and
 * finger ids into small slot indices, and the injector is given only those indices.
 * BeginInputFrame has to run before the events of a frame, because it starts the injector's new
 * frame. ShutdownInputDevices closes the pads and empties the tables, so a later start begins
 * afresh. The state is plain globals without locking, so the calls belong on one thread.
 */
#include "engine/input/sdl_input.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pad_mappings.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/storage.h"

namespace engine::platform {

namespace {

// One pad slot; its index in g_pads is the pad number the injector sees. A null controller marks
// the slot as free, whatever `instance` holds.
struct OpenPad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID instance = -1;
};
OpenPad g_pads[kMaxPads];
// True only when InitInputDevices started SDL's controller subsystem itself. If it was already
// running, shutdown leaves it running for whoever started it.
bool g_subsystemStarted = false;
// Joysticks SDL knows no mapping for, by id: each is reported once per run.
std::vector<std::string> g_reportedUnmapped;
int g_cursorShown = -1;  // what SDL was last told: -1 unknown, 0 hidden, 1 shown

// SDL finger ids are large and arbitrary: the game sees small ids, reused once a finger lifts.
struct FingerSlot {
  // This flag alone decides whether the slot is taken. The two ids below keep their old values
  // after a finger lifts, so a lookup must test it along with them.
  bool used = false;
  SDL_TouchID touch = 0;
  SDL_FingerID finger = 0;
};
FingerSlot g_fingers[kMaxTouches];

// Looks for the finger among the used slots before claiming a free one, so a finger already known
// keeps its id. With fingers P and Q on 0 and 1, lifting P frees 0, the next finger down gets 0,
// and Q stays on 1. The result is -1 for an unknown finger when `create` is false, or when all
// slots are taken. Device and finger id are compared together because two touch devices may use
// the same finger id.
int FingerToId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  for (int i = 0; i < kMaxTouches; ++i) {
    if (g_fingers[i].used && g_fingers[i].touch == touch && g_fingers[i].finger == finger) return i;
  }
  if (!create) return -1;
  for (int i = 0; i < kMaxTouches; ++i) {
    if (!g_fingers[i].used) {
      g_fingers[i] = {true, touch, finger};
      return i;
    }
  }
  return -1;
}

// Button, axis and removal events name a pad by instance id, which stays the same while the pad is
// connected. A pad that was never opened, for instance because the slots were full, gives -1, and
// callers drop its events.
int PadSlotOfInstance(SDL_JoystickID instance) {
  for (int i = 0; i < kMaxPads; ++i) {
    if (g_pads[i].controller != nullptr && g_pads[i].instance == instance) return i;
  }
  return -1;
}

// A joystick SDL has no mapping for cannot be read as a gamepad: say so once, with what the
// player needs to add one.
void ReportUnmapped(int deviceIndex) {
  // SDL writes the id as 32 hex digits, so 33 bytes leave room for the terminating zero.
  char guid[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  // Both start-up enumeration and the device-added events can lead here for the same joystick, so
  // the id is checked before logging. Two devices with the same id share one warning.
  for (const std::string& reported : g_reportedUnmapped) {
    if (reported == guid) return;
  }
  g_reportedUnmapped.emplace_back(guid);
  const char* name = SDL_JoystickNameForIndex(deviceIndex);
  Log::Warning(
      "Gamepad ignored: {0} has no button mapping (id {1}). A mapping line for it in {2} or in "
      "SDL_GAMECONTROLLERCONFIG makes it usable.",
      name != nullptr ? name : "unnamed joystick", guid, Storage::DataPath(PadMappings::kFileName));
}

// Takes a device index, which is a position in SDL's current joystick list and not the lasting
// instance id. The pad gets the lowest free slot. The slot is filled and the injector told only
// after the open succeeds, so a failure leaves the slot free.
void OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) {
    ReportUnmapped(deviceIndex);
    return;
  }
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // Without this check a pad opened by InitInputDevices would take a second slot when its queued
  // added event is handled. SDL gives -1 for an index it cannot resolve, and that case goes on to
  // the open call, which reports the error.
  if (instance >= 0 && PadSlotOfInstance(instance) >= 0) return;  // already open (start-up events)
  int slot = -1;
  for (int i = 0; i < kMaxPads; ++i) {
    if (g_pads[i].controller == nullptr) {
      slot = i;
      break;
    }
  }
  // Read before the slot check because both warnings below use it.
  const char* name = SDL_GameControllerNameForIndex(deviceIndex);
  if (name == nullptr) name = "Gamepad";
  if (slot < 0) {
    Log::Warning("Gamepad ignored: {0} (all {1} pad slots are in use).", name, kMaxPads);
    return;
  }
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log::Warning("Gamepad {0} could not be opened: {1}", name, SDL_GetError());
    return;
  }
  g_pads[slot].controller = controller;
  // The id is taken from the opened joystick, since it is what PadSlotOfInstance compares with
  // later events.
  g_pads[slot].instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  InputInjector::PadConnect(slot, name);
}

// The slot number is looked up first because resetting the slot erases the instance id. A removal
// for a pad that never got a slot ends at the lookup, so each PadDisconnect sent here matches an
// earlier PadConnect.
void CloseController(SDL_JoystickID instance) {
  int slot = PadSlotOfInstance(instance);
  if (slot < 0) return;
  SDL_GameControllerClose(g_pads[slot].controller);
  g_pads[slot] = OpenPad();
  InputInjector::PadDisconnect(slot);
}

}  // namespace

// `out` is written only when the result is true. HandleInputEvent passes an uninitialised
// variable, so the result has to be tested before the button is read.
bool PadButtonFromSdl(Uint8 sdlButton, PadButton* out) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      *out = PadButton::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      *out = PadButton::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      *out = PadButton::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      *out = PadButton::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_BACK:
      *out = PadButton::Back;
      return true;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      *out = PadButton::Guide;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      *out = PadButton::Start;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      *out = PadButton::LeftStick;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      *out = PadButton::RightStick;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      *out = PadButton::LeftShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      *out = PadButton::RightShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      *out = PadButton::DPadUp;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      *out = PadButton::DPadDown;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      *out = PadButton::DPadLeft;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      *out = PadButton::DPadRight;
      return true;
    default:
      return false;
  }
}

bool PadAxisFromSdl(Uint8 sdlAxis, Sint16 value, PadAxis* axis, float* out) {
  // Sint16 reaches -32768, so this quotient can be about -1.00003. The clamp comes after the sign
  // flip to catch both ends: a stick y of -32768 becomes 1.00003 and then exactly 1. Neither
  // output is written for an unknown axis.
  float v = static_cast<float>(value) / 32767.0f;
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      *axis = PadAxis::LeftX;
      break;
    // SDL's stick y grows downward; ours grows upward.
    case SDL_CONTROLLER_AXIS_LEFTY:
      *axis = PadAxis::LeftY;
      v = -v;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      *axis = PadAxis::RightX;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      *axis = PadAxis::RightY;
      v = -v;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      *axis = PadAxis::LeftTrigger;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      *axis = PadAxis::RightTrigger;
      break;
    default:
      return false;
  }
  *out = Clamp(v, -1.0f, 1.0f);
  return true;
}

// Works in three steps: the ASCII range by value, the function keys by offset, and the rest by the
// switch. SDL sets a high bit in the symbols of keys without a character, so arrows and keypad
// keys cannot fall into the ASCII range.
KeyCode KeyCodeFromSdl(SDL_Keycode sym) {
  // Printable keys, Backspace, Tab, Return, Escape and Delete share their ASCII value; letters
  // arrive lower-case, as the key codes expect.
  if (sym >= 8 && sym <= 127) {
    auto code = static_cast<KeyCode>(sym);
    // A value in the range that has no key name counts as no key, and HandleInputEvent then
    // injects nothing for it.
    return KeyCodeName(code).empty() ? KeyCode::None : code;
  }
  // The offset from F1 carries over: F5 is 4 past SDLK_F1, so it becomes KeyCode::F1 plus 4. F13
  // to F15 need their own line because SDL's symbols are not contiguous between F12 and F13.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(ToInt(KeyCode::F1) + (sym - SDLK_F1));
  if (sym >= SDLK_F13 && sym <= SDLK_F15) return static_cast<KeyCode>(ToInt(KeyCode::F13) + (sym - SDLK_F13));
  switch (sym) {
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_1:
      return KeyCode::Keypad1;
    case SDLK_KP_2:
      return KeyCode::Keypad2;
    case SDLK_KP_3:
      return KeyCode::Keypad3;
    case SDLK_KP_4:
      return KeyCode::Keypad4;
    case SDLK_KP_5:
      return KeyCode::Keypad5;
    case SDLK_KP_6:
      return KeyCode::Keypad6;
    case SDLK_KP_7:
      return KeyCode::Keypad7;
    case SDLK_KP_8:
      return KeyCode::Keypad8;
    case SDLK_KP_9:
      return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS:
      return KeyCode::KeypadEquals;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR:
      return KeyCode::Numlock;
    case SDLK_CAPSLOCK:
      return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK:
      return KeyCode::ScrollLock;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_LGUI:
      return KeyCode::LeftWindows;
    case SDLK_RGUI:
      return KeyCode::RightWindows;
    case SDLK_MODE:
      return KeyCode::AltGr;
    case SDLK_CLEAR:
      return KeyCode::Clear;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_HELP:
      return KeyCode::Help;
    case SDLK_PRINTSCREEN:
      return KeyCode::Print;
    case SDLK_SYSREQ:
      return KeyCode::SysReq;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    default:
      return KeyCode::None;
  }
}

// Takes the point as a fraction of the viewport, flips y, and scales by the picture size. With a
// 1920x1080 viewport at 0,0 and a 1280x720 picture, window point (960, 270) gives u 0.5 and v
// 0.25, hence (640, 540).
Vec2 WindowToPicture(float windowX, float windowY, const PictureViewport& viewport) {
  // An empty viewport (minimised window) maps everything to the picture's origin.
  float w = viewport.width > 0 ? viewport.width : 1;
  // Together with the line above, this keeps the divisors below from being zero.
  float h = viewport.height > 0 ? viewport.height : 1;
  float u = (windowX - viewport.x) / w;
  float v = (windowY - viewport.y) / h;
  // Not clamped: a pointer over the letterbox bars reads off-picture, which keeps drags that
  // leave the picture continuous and makes raycasts miss.
  return {u * static_cast<float>(Screen::width()), (1 - v) * static_cast<float>(Screen::height())};
}

void InitInputDevices(bool headless) {
  if (headless) return;
  // The subsystem may already be running, in which case it is used as it is and not marked as
  // started here.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Warning("Gamepads unavailable: {0}", SDL_GetError());
      return;
    }
    g_subsystemStarted = true;
  }
  // Mappings must be in place before the loop, because OpenController accepts only joysticks SDL
  // has a mapping for. A pad known only from the mapping file would otherwise be reported as
  // unmapped.
  LoadPadMappings();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

void LoadPadMappings() {
  auto add = [](const std::string& line) {
    // SDL returns 1 for a new mapping and 0 for an updated one, so only a negative result is a
    // refusal.
    if (SDL_GameControllerAddMapping(line.c_str()) < 0) Log::Warning("Gamepad mapping refused: {0}", SDL_GetError());
  };
  // SDL applies the variable by itself; checking it here names the faulty line.
  if (const char* fromEnvironment = std::getenv("SDL_GAMECONTROLLERCONFIG")) {
    PadMappings::ForEachGoodLine(fromEnvironment, "SDL_GAMECONTROLLERCONFIG", add);
  }
  // The file is optional: when no text comes back, nothing is logged.
  if (std::optional<std::string> file = Storage::ReadText(PadMappings::kFileName)) {
    int added = PadMappings::ForEachGoodLine(*file, Storage::DataPath(PadMappings::kFileName), add);
    Log::Info("Gamepad mappings read from {0}: {1}", Storage::DataPath(PadMappings::kFileName), added);
  }
}

void BeginInputFrame() {
  InputInjector::BeginFrame();
  // The game says whether it wants the pointer during its update; the window follows here.
  int wanted = Input::cursorVisible() ? 1 : 0;
  // SDL is called only when the wish changes. While video is not running g_cursorShown is left
  // alone, so the wish is compared again next frame and applied once video is up.
  if (wanted != g_cursorShown && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_ShowCursor(wanted != 0 ? SDL_ENABLE : SDL_DISABLE);
    g_cursorShown = wanted;
  }
}

// Matches presses only, so the release of the same key goes on to SetKey. KMOD_ALT covers the left
// and the right Alt key.
bool IsWindowShortcut(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F11) return true;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

void HandleInputEvent(const SDL_Event& event, const PictureViewport& viewport) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;  // the held state already covers OS key repeat
      // Fullscreen keys belong to the window. Their releases pass: a key the game never saw
      // go down ignores its release, and one it did see must not stay held.
      if (IsWindowShortcut(event)) return;
      KeyCode code = KeyCodeFromSdl(event.key.keysym.sym);
      if (code != KeyCode::None) InputInjector::SetKey(code, event.type == SDL_KEYDOWN);
      return;
    }
    case SDL_MOUSEMOTION:
      // Touches drive the mouse through Input itself, the same way for scripts and devices.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      InputInjector::MouseMove(
          WindowToPicture(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), viewport));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int button = -1;
      // SDL numbers left 1, middle 2 and right 3, while the injector gets left 0, right 1 and
      // middle 2. Subtracting one would swap right and middle. Further buttons are dropped before
      // the pointer is moved.
      switch (event.button.button) {
        case SDL_BUTTON_LEFT:
          button = 0;
          break;
        case SDL_BUTTON_RIGHT:
          button = 1;
          break;
        case SDL_BUTTON_MIDDLE:
          button = 2;
          break;
        case SDL_BUTTON_X1:
          button = 3;
          break;
        case SDL_BUTTON_X2:
          button = 4;
          break;
        default:
          return;
      }
      // The position goes in before the button, so the press or release happens at the event's own
      // point even if no motion event came first.
      InputInjector::MouseMove(
          WindowToPicture(static_cast<float>(event.button.x), static_cast<float>(event.button.y), viewport));
      InputInjector::SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // A flipped wheel event carries reversed amounts, so they are negated: a flipped y of -1 is
      // injected as 1.
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputInjector::MouseScroll({sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the real mouse is handled above
      // SDL gives finger positions as fractions of the window, so they become window pixels first:
      // x 0.25 in a 1920 pixel window is 480. WindowToPicture then treats them like mouse
      // positions.
      Vec2 p = WindowToPicture(event.tfinger.x * static_cast<float>(viewport.windowWidth),
                               event.tfinger.y * static_cast<float>(viewport.windowHeight), viewport);
      // Only a finger going down may claim a slot. Motion and release of a finger that found no
      // free slot give -1 and are ignored.
      int id = FingerToId(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) return;
      if (event.type == SDL_FINGERDOWN) {
        InputInjector::TouchBegin(id, p);
      } else if (event.type == SDL_FINGERMOTION) {
        InputInjector::TouchMove(id, p);
      } else {
        InputInjector::TouchEnd(id, p);
        // Freed once the end has been sent, so the next finger to land may take over this id.
        g_fingers[id].used = false;
      }
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added event `which` is a device index, but for the removed event below it is an
      // instance id, which is why the two functions take different arguments.
      OpenController(event.cdevice.which);
      return;
    case SDL_JOYDEVICEADDED:
      // Mapped pads also arrive as controllers (above); only the unmapped ones are reported.
      if (!SDL_IsGameController(event.jdevice.which)) ReportUnmapped(event.jdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(event.cdevice.which);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = PadSlotOfInstance(event.cbutton.which);
      PadButton button;
      if (slot >= 0 && PadButtonFromSdl(event.cbutton.button, &button)) {
        InputInjector::SetPadButton(slot, button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int slot = PadSlotOfInstance(event.caxis.which);
      PadAxis axis;
      float value = 0;
      if (slot >= 0 && PadAxisFromSdl(event.caxis.axis, event.caxis.value, &axis, &value)) {
        InputInjector::SetPadAxis(slot, axis, value);
      }
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputInjector::SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputInjector::SetFocus(true);
      return;
    default:
      return;
  }
}

// Controllers are closed before the subsystem that owns them is stopped. Each open pad is also
// disconnected in the injector, so no pad stays connected there.
void ShutdownInputDevices() {
  for (int i = 0; i < kMaxPads; ++i) {
    if (g_pads[i].controller != nullptr) {
      SDL_GameControllerClose(g_pads[i].controller);
      g_pads[i] = OpenPad();
      InputInjector::PadDisconnect(i);
    }
  }
  for (FingerSlot& f : g_fingers) f = FingerSlot();
  g_reportedUnmapped.clear();
  // Back to unknown, so the next BeginInputFrame with video running tells SDL the cursor state
  // again.
  g_cursorShown = -1;
  if (g_subsystemStarted) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_subsystemStarted = false;
  }
}

}  // namespace engine::platform
