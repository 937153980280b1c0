#pragma once
// Raw input state for the current frame: keys, mouse, touches, pads, and named axes built on
// them. Everything is polled; the platform layer (or a script, or a test) feeds it through
// InputInjector before the frame's update pass, and queries allocate nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math.h"

namespace engine {

// Index of a pad button: KeyCode::JoystickButton0 + index is "that button on any pad".
enum class PadButton : int {
  A = 0,
  B = 1,
  X = 2,
  Y = 3,
  RightShoulder = 4,  // RB
  LeftShoulder = 5,   // LB
  Back = 6,
  Start = 7,
  LeftStick = 8,
  RightStick = 9,
  Guide = 10,
  // The d-pad is not a button for key codes: it feeds the DPadX/DPadY axes. Its indices lie past
  // the joystick key codes so no JoystickButton code ever reads it.
  DPadUp = 20,
  DPadDown = 21,
  DPadLeft = 22,
  DPadRight = 23,
};
inline constexpr int kPadButtonSlots = 24;

// Pad axes: sticks in -1..1 with y positive up, triggers in 0..1. DPadX/DPadY (-1, 0, 1) are
// derived from the d-pad buttons and cannot be set.
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY };
inline constexpr int kPadStoredAxes = 6;
inline constexpr int kMaxPads = 4;
inline constexpr int kMaxTouches = 10;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position;       // picture pixels, origin bottom-left
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// One entry of the named-axes table. Several entries may share a name: the axis reads the entry
// with the largest magnitude, and its buttons are the union of the entries' buttons.
struct AxisDefinition {
  enum class Type { KeyOrButton, PadAxis };

  std::string name;
  Type type = Type::KeyOrButton;
  // KeyOrButton: held keys give the target -1/0/1; the value moves toward it at `sensitivity`
  // per second, back to 0 at `gravity` per second, and jumps to 0 first on reversal with `snap`.
  KeyCode negativeButton = KeyCode::None;
  KeyCode positiveButton = KeyCode::None;
  KeyCode altNegativeButton = KeyCode::None;
  KeyCode altPositiveButton = KeyCode::None;
  float gravity = 3;
  float sensitivity = 3;
  bool snap = true;
  // PadAxis: passes through (no smoothing). |value| below `dead` reads 0; above, it is rescaled
  // so the range after the dead zone still spans 0..1.
  PadAxis axis = PadAxis::LeftX;
  int pad = -1;  // -1: whichever connected pad deflects it most
  float dead = 0;
  bool invert = false;
};

class Input {
 public:
  static constexpr float kStickDeadZone = 0.19f;
  // A pad axis counts as a pressed button (GetButton on a PadAxis entry) from this magnitude.
  static constexpr float kAxisButtonPressPoint = 0.5f;

  // Keys, mouse buttons (Mouse0..) and pad buttons (JoystickButtonN: any connected pad).
  static bool GetKey(KeyCode code);
  static bool GetKeyDown(KeyCode code);  // went down this frame
  static bool GetKeyUp(KeyCode code);    // went up this frame
  static bool anyKey();
  static bool anyKeyDown();
  // A keyboard key (not a mouse or pad button) went down this frame.
  static bool anyKeyboardKeyDown();

  // Mouse: picture pixels, origin bottom-left; off-picture positions are reported as they are
  // (negative or past the picture size). (-1, -1) until the mouse is first seen.
  static Vec2 mousePosition();
  static bool mousePresent();
  static Vec2 mouseScrollDelta();          // this frame; y > 0 scrolls up
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // True while the mouse state comes from the primary touch (see SetSimulateMouseWithTouches)
  // rather than from a real mouse; UI modules then take the touches and skip the mouse.
  static bool mouseDrivenByTouch();

  // Touches of this frame; an ended touch is reported once with phase Ended, then dropped.
  static int touchCount();
  static const Touch& GetTouch(int index);
  // The primary touch also drives the mouse position and button 0 (on by default).
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  // Pads, in slots 0..kMaxPads-1.
  static int padCount();  // connected pads
  static bool padConnected(int pad);
  static std::string_view padName(int pad);
  static bool GetPadButton(int pad, PadButton button);
  static bool GetPadButtonDown(int pad, PadButton button);
  static bool GetPadButtonUp(int pad, PadButton button);
  static float GetPadAxis(int pad, PadAxis axis);  // raw: no dead zone

  // Named axes (see AxisDefinition and DefaultAxisDefinitions). An unknown name reads 0 and is
  // reported once as an error.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool HasAxis(std::string_view name);

  // Zeroes the axes and reads every held key, button and deflected stick as released until it is
  // released and pressed again (so the press that closed a menu does not act a second time).
  static void ResetInputAxes();

  static const std::vector<AxisDefinition>& axisDefinitions();
  static void SetAxisDefinitions(std::vector<AxisDefinition> definitions);
  static void AddAxisDefinition(AxisDefinition definition);
  static std::vector<AxisDefinition> DefaultAxisDefinitions();

  // False while the window has no keyboard focus.
  static bool hasFocus();

  // Whether the window shows the mouse cursor (applied at the start of the next frame).
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);
};

// Feeds Input. The SDL translation, the script player and tests all go through it. Positions
// are picture pixels, origin bottom-left.
class InputInjector {
 public:
  // Starts a frame: clears the down/up edges, drops ended touches, resets scroll and deltas.
  static void BeginFrame();
  // Back to the initial state (no keys, no pads, default axes); for tests and start-up.
  static void Reset();

  static void SetKey(KeyCode code, bool down);
  static void KeyDown(KeyCode code) { SetKey(code, true); }
  static void KeyUp(KeyCode code) { SetKey(code, false); }

  static void MouseMove(Vec2 position);
  static void SetMouseButton(int button, bool down);
  static void MouseScroll(Vec2 delta);
  static void SetMousePresent(bool present);

  static void PadConnect(int pad, std::string_view name = "Gamepad");
  static void PadDisconnect(int pad);
  static void SetPadButton(int pad, PadButton button, bool down);
  static void SetPadAxis(int pad, PadAxis axis, float value);

  static void TouchBegin(int fingerId, Vec2 position);
  static void TouchMove(int fingerId, Vec2 position);
  static void TouchEnd(int fingerId, Vec2 position);
  static void TouchCancel(int fingerId);

  // Losing focus releases every held key and button (their up edges are reported).
  static void SetFocus(bool focused);
  static void ReleaseAll();
};

}  // namespace engine
