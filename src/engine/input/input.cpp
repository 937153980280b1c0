/*
 * Answers polled questions about keys, mouse, touches and pads from one shared InputState, and
 * builds named axes on top of them. A named query walks the table entries with that name and
 * combines them: the largest magnitude wins for axes, any hit counts for buttons. Key entries have
 * a smoothed value that SyncAxes advances by elapsed time when GetAxis is called, whereas pad
 * entries are computed afresh on each read. ResetInputAxes sets suppression marks that hide held
 * input from the later queries. The axes and axisRuntime vectors run in parallel, so they must
 * change size together.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/input/input_state.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

using detail::InputState;
using detail::State;

namespace detail {

InputState::InputState() {
  axes = Input::DefaultAxisDefinitions();
  axisRuntime.resize(axes.size());
}

InputState& State() {
  // Built on first use, so the default axes are in place before the first query can read them.
  static InputState state;
  return state;
}

// Triggers count as deflected from almost any pull, while sticks get the wider dead zone.
// ResetInputAxes uses this to decide which axes to suppress.
float PadAxisRestThreshold(PadAxis axis) {
  return axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger ? 0.01f : Input::kStickDeadZone;
}

}  // namespace detail

namespace {

// Code 0 is refused as well as anything out of range, so a passing code can index the key array
// directly.
bool ValidKey(KeyCode code) { return ToInt(code) > 0 && ToInt(code) < kKeyCodeCount; }
bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads; }
uint32_t Bit(PadButton b) { return 1u << static_cast<int>(b); }
// The pad buttons that key codes can name (the d-pad bits lie above).
constexpr uint32_t kJoystickKeyBits = (1u << kJoystickButtonCount) - 1;

// Joystick key codes read the button of that index on every pad.
template <class F>
bool AnyPad(KeyCode code, F&& bits) {
  // The offset from JoystickButton0 is the bit number: JoystickButton0 + 3 tests mask 8.
  uint32_t bit = 1u << (ToInt(code) - ToInt(KeyCode::JoystickButton0));
  for (const detail::PadState& p : State().pads) {
    if ((bits(p) & bit) != 0) return true;
  }
  return false;
}

// Opposite keys held together cancel to 0, and holding both positive keys still gives 1, not 2.
float KeyTarget(const AxisDefinition& d) {
  float target = 0;
  if (Input::GetKey(d.positiveButton) || Input::GetKey(d.altPositiveButton)) target += 1;
  if (Input::GetKey(d.negativeButton) || Input::GetKey(d.altNegativeButton)) target -= 1;
  return target;
}

// Rescaling avoids a jump at the edge of the dead zone: with dead 0.19, an input of 0.19 gives 0,
// 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -1 stays -1. A dead value of 0 needs no rescaling,
// and 1 would divide by zero, so both return the input as it is.
float ApplyDeadZone(float v, float dead) {
  float a = std::fabs(v);
  if (a < dead) return 0;
  if (dead <= 0 || dead >= 1) return v;
  float scaled = (a - dead) / (1 - dead);
  if (scaled > 1) scaled = 1;
  return v < 0 ? -scaled : scaled;
}

// The dead zone is applied to each pad before comparing, so a drifting stick cannot win over one
// in use. On a tie the lower slot is kept. Inversion comes last, as it does not affect the
// magnitude.
float PadEntryValue(const AxisDefinition& d) {
  float best = 0;
  for (int pad = 0; pad < kMaxPads; ++pad) {
    if (d.pad >= 0 && pad != d.pad) continue;
    float v = ApplyDeadZone(Input::GetPadAxis(pad, d.axis), d.dead);
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return d.invert ? -best : best;
}

// The raw flag matters only for key entries, where it skips the smoothing. Pad entries have none,
// so they return the same value either way, dead zone included.
float EntryValue(const InputState& s, size_t i, bool raw) {
  const AxisDefinition& d = s.axes[i];
  if (d.type == AxisDefinition::Type::PadAxis) return PadEntryValue(d);
  float v = raw ? KeyTarget(d) : s.axisRuntime[i].value;
  return d.invert ? -v : v;
}

bool KeyEntryHas(const AxisDefinition& d, bool (*query)(KeyCode)) {
  return query(d.positiveButton) || query(d.negativeButton) || query(d.altPositiveButton) || query(d.altNegativeButton);
}

// Walks the entries named `name`; false (and a one-time error) when there is none.
template <class F>
bool ForEachEntry(std::string_view name, F&& f) {
  InputState& s = State();
  bool found = false;
  for (size_t i = 0; i < s.axes.size(); ++i) {
    if (s.axes[i].name == name) {
      found = true;
      f(i);
    }
  }
  if (!found) {
    // A name already in the list was logged before, so polling a missing axis each frame does not
    // flood the log.
    for (const std::string& reported : s.reportedUnknownAxes) {
      if (reported == name) return false;
    }
    s.reportedUnknownAxes.emplace_back(name);
    Log::Error("Input axis '{0}' is not defined.", name);
  }
  return found;
}

// Stops at the target instead of passing it: from 0.9 towards 1 with a step of 0.2 the result is
// 1, not 1.1.
float MoveToward(float value, float target, float maxDelta) {
  if (value < target) return value + maxDelta >= target ? target : value + maxDelta;
  if (value > target) return value - maxDelta <= target ? target : value - maxDelta;
  return value;
}

}  // namespace

namespace detail {

// Brings the smoothed key values up to the current clock. A second call at the same clock time
// finds nothing elapsed and changes nothing, so several GetAxis calls do not speed up the
// smoothing.
void SyncAxes() {
  InputState& s = State();
  double now = Time::unscaledTime();
  double elapsed = now - s.lastAxisTime;
  // The stored time was already updated above, so after a clock restart the next call measures
  // from the new time.
  s.lastAxisTime = now;
  // A new engine restarts its clock at 0: nothing has elapsed for the axes then.
  if (elapsed <= 0) return;
  auto dt = static_cast<float>(elapsed);
  for (size_t i = 0; i < s.axes.size(); ++i) {
    const AxisDefinition& d = s.axes[i];
    if (d.type != AxisDefinition::Type::KeyOrButton) continue;
    float& v = s.axisRuntime[i].value;
    float target = KeyTarget(d);
    // The product is negative only when the keys pull against the current value. At 0.8 with
    // target -1, snap drops the value to 0 first, and a step of 0.1 s at sensitivity 3 then gives
    // -0.3 instead of 0.5.
    if (d.snap && target * v < 0) v = 0;
    v = target != 0 ? MoveToward(v, target, d.sensitivity * dt) : MoveToward(v, 0, d.gravity * dt);
  }
}

// Key entries count as pressed in either direction. Pad entries are compared after the dead zone,
// so a stick with dead 0.19 has to reach a raw 0.19 + 0.5 * 0.81 = 0.595.
bool AxisEntryPressed(const InputState& s, size_t index) {
  const AxisDefinition& d = s.axes[index];
  if (d.type == AxisDefinition::Type::KeyOrButton) return KeyEntryHas(d, &Input::GetKey);
  return std::fabs(PadEntryValue(d)) >= Input::kAxisButtonPressPoint;
}

}  // namespace detail

// Joystick codes are looked up in the pads' bit masks, the others in the key array, which also
// holds the mouse buttons. Suppressed input reads as not held.
bool Input::GetKey(KeyCode code) {
  if (!ValidKey(code)) return false;
  if (IsJoystickKey(code)) return AnyPad(code, [](const detail::PadState& p) { return p.held & ~p.suppressed; });
  const detail::KeyState& k = State().keys[ToInt(code)];
  return k.held && !k.suppressed;
}

bool Input::GetKeyDown(KeyCode code) {
  if (!ValidKey(code)) return false;
  if (IsJoystickKey(code)) return AnyPad(code, [](const detail::PadState& p) { return p.down & ~p.suppressed; });
  const detail::KeyState& k = State().keys[ToInt(code)];
  return k.down && !k.suppressed;
}

// Suppression is not consulted here, unlike in GetKey and GetKeyDown, so a release can be reported
// for a key whose press was hidden.
bool Input::GetKeyUp(KeyCode code) {
  if (!ValidKey(code)) return false;
  if (IsJoystickKey(code)) return AnyPad(code, [](const detail::PadState& p) { return p.up; });
  return State().keys[ToInt(code)].up;
}

bool Input::anyKey() {
  const InputState& s = State();
  for (const detail::KeyState& k : s.keys) {
    if (k.held && !k.suppressed) return true;
  }
  for (const detail::PadState& p : s.pads) {
    // The mask leaves out the d-pad bits, so a d-pad press alone does not count as a key. Mouse
    // buttons do count, through the key array.
    if ((p.held & ~p.suppressed & kJoystickKeyBits) != 0) return true;
  }
  return false;
}

bool Input::anyKeyDown() {
  const InputState& s = State();
  for (const detail::KeyState& k : s.keys) {
    if (k.down && !k.suppressed) return true;
  }
  for (const detail::PadState& p : s.pads) {
    if ((p.down & ~p.suppressed & kJoystickKeyBits) != 0) return true;
  }
  return false;
}

bool Input::anyKeyboardKeyDown() {
  const InputState& s = State();
  // Keyboard codes lie below Mouse0. The loop starts at 1 because code 0 is not a valid key.
  for (int i = 1; i < ToInt(KeyCode::Mouse0); ++i) {
    if (s.keys[i].down && !s.keys[i].suppressed) return true;
  }
  return false;
}

Vec2 Input::mousePosition() { return State().mousePosition; }
bool Input::mousePresent() { return State().mousePresent; }
Vec2 Input::mouseScrollDelta() { return State().scrollDelta; }

bool Input::GetMouseButton(int button) {
  // The range is checked before the cast, since a larger number would otherwise name an unrelated
  // key code beyond the mouse buttons.
  return button >= 0 && button < kMouseButtonCount && GetKey(static_cast<KeyCode>(ToInt(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtonCount && GetKeyDown(static_cast<KeyCode>(ToInt(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kMouseButtonCount && GetKeyUp(static_cast<KeyCode>(ToInt(KeyCode::Mouse0) + button));
}
bool Input::mouseDrivenByTouch() { return State().mouseDrivenByTouch; }

int Input::touchCount() { return State().touchCount; }

// A bad index yields a shared empty touch with fingerId -1. A good one yields a reference into the
// live state, so copy the touch if it must outlast the frame.
const Touch& Input::GetTouch(int index) {
  static const Touch kNone{};
  const InputState& s = State();
  if (index < 0 || index >= s.touchCount) {
    Log::Error("Input::GetTouch: index {0} out of range ({1} touches).", index, s.touchCount);
    return kNone;
  }
  return s.touches[index].touch;
}

bool Input::simulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouseWithTouches = simulate; }

int Input::padCount() {
  int n = 0;
  for (const detail::PadState& p : State().pads) n += p.connected ? 1 : 0;
  return n;
}
bool Input::padConnected(int pad) { return ValidPad(pad) && State().pads[pad].connected; }
// The view refers to the name stored in the pad state, so it does not own its text. An invalid
// slot gives an empty view.
std::string_view Input::padName(int pad) { return ValidPad(pad) ? std::string_view(State().pads[pad].name) : ""; }

bool Input::GetPadButton(int pad, PadButton button) {
  if (!ValidPad(pad)) return false;
  const detail::PadState& p = State().pads[pad];
  return ((p.held & ~p.suppressed) & Bit(button)) != 0;
}
bool Input::GetPadButtonDown(int pad, PadButton button) {
  if (!ValidPad(pad)) return false;
  const detail::PadState& p = State().pads[pad];
  return ((p.down & ~p.suppressed) & Bit(button)) != 0;
}
bool Input::GetPadButtonUp(int pad, PadButton button) {
  return ValidPad(pad) && (State().pads[pad].up & Bit(button)) != 0;
}

float Input::GetPadAxis(int pad, PadAxis axis) {
  if (!ValidPad(pad)) return 0;
  const detail::PadState& p = State().pads[pad];
  if (!p.connected) return 0;
  // The d-pad axes are handled first because they have no slot in the stored axes; their enum
  // values lie past the end of that array. Going through GetPadButton also applies suppression,
  // and opposite directions cancel to 0.
  if (axis == PadAxis::DPadX) {
    return (GetPadButton(pad, PadButton::DPadRight) ? 1.0f : 0.0f) -
           (GetPadButton(pad, PadButton::DPadLeft) ? 1.0f : 0.0f);
  }
  if (axis == PadAxis::DPadY) {
    return (GetPadButton(pad, PadButton::DPadUp) ? 1.0f : 0.0f) -
           (GetPadButton(pad, PadButton::DPadDown) ? 1.0f : 0.0f);
  }
  int a = static_cast<int>(axis);
  return p.axisSuppressed[a] ? 0.0f : p.axes[a];
}

float Input::GetAxis(std::string_view name) {
  // Must run before the entries are read, or key entries would return the value from the last
  // sync.
  detail::SyncAxes();
  const InputState& s = State();
  float best = 0;
  ForEachEntry(name, [&](size_t i) {
    float v = EntryValue(s, i, false);
    // The sign survives the comparison: a key entry at 0.4 and a stick at -0.7 give -0.7. Equal
    // magnitudes keep the earlier entry.
    if (std::fabs(v) > std::fabs(best)) best = v;
  });
  return best;
}

// Needs no SyncAxes call, as the raw value of a key entry comes straight from the held keys.
float Input::GetAxisRaw(std::string_view name) {
  const InputState& s = State();
  float best = 0;
  ForEachEntry(name, [&](size_t i) {
    float v = EntryValue(s, i, true);
    if (std::fabs(v) > std::fabs(best)) best = v;
  });
  return best;
}

bool Input::GetButton(std::string_view name) {
  const InputState& s = State();
  bool any = false;
  ForEachEntry(name, [&](size_t i) { any = any || detail::AxisEntryPressed(s, i); });
  return any;
}

// Key entries use the edges of their individual keys, so pressing a second key of an entry reports
// down again while the first is still held. Pad axes have no edges, so their current state is
// compared with the one recorded at the start of the frame.
bool Input::GetButtonDown(std::string_view name) {
  const InputState& s = State();
  bool any = false;
  ForEachEntry(name, [&](size_t i) {
    const AxisDefinition& d = s.axes[i];
    if (d.type == AxisDefinition::Type::KeyOrButton) {
      any = any || KeyEntryHas(d, &Input::GetKeyDown);
    } else {
      any = any || (detail::AxisEntryPressed(s, i) && !s.axisRuntime[i].pressedAtFrameStart);
    }
  });
  return any;
}

// Mirrors GetButtonDown: letting go of one key reports up even if another key of the same entry is
// still held.
bool Input::GetButtonUp(std::string_view name) {
  const InputState& s = State();
  bool any = false;
  ForEachEntry(name, [&](size_t i) {
    const AxisDefinition& d = s.axes[i];
    if (d.type == AxisDefinition::Type::KeyOrButton) {
      any = any || KeyEntryHas(d, &Input::GetKeyUp);
    } else {
      any = any || (!detail::AxisEntryPressed(s, i) && s.axisRuntime[i].pressedAtFrameStart);
    }
  });
  return any;
}

// Unlike the reading queries, this logs nothing for an unknown name, so it suits probing for
// optional axes.
bool Input::HasAxis(std::string_view name) {
  for (const AxisDefinition& d : State().axes) {
    if (d.name == name) return true;
  }
  return false;
}

void Input::ResetInputAxes() {
  InputState& s = State();
  for (detail::KeyState& k : s.keys) {
    // Only held keys are marked; a key that is up now can be pressed normally right after the
    // reset.
    if (k.held) k.suppressed = true;
    k.down = false;
    k.up = false;
  }
  for (detail::PadState& p : s.pads) {
    // Bits are added to the mask, so buttons suppressed by an earlier reset stay suppressed.
    p.suppressed |= p.held;
    p.down = 0;
    p.up = 0;
    for (int a = 0; a < kPadStoredAxes; ++a) {
      // An axis at rest is left alone and responds to the next movement at once.
      if (std::fabs(p.axes[a]) > detail::PadAxisRestThreshold(static_cast<PadAxis>(a))) p.axisSuppressed[a] = true;
    }
  }
  for (detail::AxisRuntime& r : s.axisRuntime) {
    r.value = 0;
    // A suppressed axis reads as 0 and so as not pressed. Clearing this flag as well keeps
    // GetButtonUp from reporting a release caused by the reset itself.
    r.pressedAtFrameStart = false;
  }
}

const std::vector<AxisDefinition>& Input::axisDefinitions() { return State().axes; }

// All smoothed values start again from 0. The list of reported names is emptied too, so a name
// missing from the new table is logged once more.
void Input::SetAxisDefinitions(std::vector<AxisDefinition> definitions) {
  InputState& s = State();
  s.axes = std::move(definitions);
  s.axisRuntime.assign(s.axes.size(), detail::AxisRuntime{});
  s.reportedUnknownAxes.clear();
}

void Input::AddAxisDefinition(AxisDefinition definition) {
  InputState& s = State();
  s.axes.push_back(std::move(definition));
  // Adds the matching runtime slot at the end, leaving the other entries' smoothed values
  // untouched.
  s.axisRuntime.emplace_back();
}

std::vector<AxisDefinition> Input::DefaultAxisDefinitions() {
  using Type = AxisDefinition::Type;
  // One speed serves for both rise and fall. At the default 3 per second, a key takes a third of a
  // second to go from 0 to 1.
  auto keys = [](const char* name, KeyCode neg, KeyCode pos, KeyCode altPos = KeyCode::None, float speed = 3) {
    AxisDefinition d;
    d.name = name;
    d.type = Type::KeyOrButton;
    d.negativeButton = neg;
    d.positiveButton = pos;
    d.altPositiveButton = altPos;
    d.gravity = speed;
    d.sensitivity = speed;
    return d;
  };
  auto pad = [](const char* name, PadAxis axis, float dead) {
    AxisDefinition d;
    d.name = name;
    d.type = Type::PadAxis;
    d.axis = axis;
    d.dead = dead;
    return d;
  };
  constexpr float kStick = kStickDeadZone;
  constexpr float kButtonSpeed = 1000;  // buttons read as axes jump straight to 0 or 1
  // Repeated names are intended: they join keys, d-pad and stick into one axis. Their order
  // matters only on equal magnitudes, where the earlier entry wins.
  return {
      keys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow),
      pad("Horizontal", PadAxis::DPadX, 0),
      pad("Horizontal", PadAxis::LeftX, kStick),
      keys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow),
      pad("Vertical", PadAxis::DPadY, 0),
      pad("Vertical", PadAxis::LeftY, kStick),
      // The game reads any non-zero move or look value as gamepad use: no keys here.
      pad("MoveHorizontal", PadAxis::LeftX, kStick),
      pad("MoveHorizontal", PadAxis::DPadX, 0),
      pad("MoveVertical", PadAxis::LeftY, kStick),
      pad("MoveVertical", PadAxis::DPadY, 0),
      pad("LookHorizontal", PadAxis::RightX, kStick),
      pad("LookVertical", PadAxis::RightY, kStick),
      pad("LT", PadAxis::LeftTrigger, 0),
      pad("RT", PadAxis::RightTrigger, 0),
      pad("MoveHorizontalPad", PadAxis::LeftX, kStick),
      pad("MoveHorizontalPad", PadAxis::DPadX, 0),
      pad("MoveVerticalPad", PadAxis::LeftY, kStick),
      pad("MoveVerticalPad", PadAxis::DPadY, 0),
      keys("MoveHorizontalKeyboard", KeyCode::LeftArrow, KeyCode::RightArrow),
      keys("MoveVerticalKeyboard", KeyCode::DownArrow, KeyCode::UpArrow),
      keys("Submit", KeyCode::None, KeyCode::Return, KeyCode::KeypadEnter, kButtonSpeed),
      keys("Submit", KeyCode::None, KeyCode::JoystickButton0, KeyCode::None, kButtonSpeed),
      keys("Cancel", KeyCode::None, KeyCode::Escape, KeyCode::None, kButtonSpeed),
      keys("Cancel", KeyCode::None, KeyCode::JoystickButton1, KeyCode::None, kButtonSpeed),
  };
}

bool Input::hasFocus() { return State().focused; }

bool Input::cursorVisible() { return State().cursorVisible; }
void Input::SetCursorVisible(bool visible) { State().cursorVisible = visible; }

}  // namespace engine
