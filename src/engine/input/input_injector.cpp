/*
 * Turns key, mouse, pad and touch events into the per-frame input state. The setters write to the
 * one shared State(); BeginFrame then clears the one-frame flags and delivers the releases and
 * touch ends put off from the frame before, so it has to run once per frame, ahead of that frame's
 * events. A press let go within its own frame stays held until the next BeginFrame. Mouse buttons
 * live in the same array as keyboard keys, and the first finger can drive the mouse. SetKey,
 * SetMouseButton and SetPadButton call SyncAxes before a change, so time already passed is
 * smoothed with the old button state.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

using detail::InputState;
using detail::State;

namespace {

// A second tap counts toward tapCount when it starts this soon and this close to the last one.
constexpr double kMultiTapTime = 0.5;
// Measured from where the last touch ended to where the new one begins, in the units of touch
// positions.
constexpr float kMultiTapDistance = 50;

bool ValidPad(int pad, const char* what) {
  if (pad >= 0 && pad < kMaxPads) return true;
  Log::Warning("Input: pad {0} out of range for {1} (pads 0 to {2}).", pad, what, kMaxPads - 1);
  return false;
}

// The index must be range-checked first: a shift by a negative count, or by 32 or more, is
// undefined. Index 3 gives 8.
uint32_t Bit(PadButton b) { return 1u << static_cast<int>(b); }

void ReleaseKey(detail::KeyState& k) {
  k.held = false;
  // A key held through ResetInputAxes was already read as released.
  if (k.suppressed) {
    k.suppressed = false;
  } else {
    k.up = true;
  }
}

// Down and up in one frame leave held, down and pendingUp set; the next BeginFrame clears down
// and, through ReleaseKey, turns held into up. Repeated presses and releases of a key that isn't
// held change nothing, so down and up are raised once per real change.
void SetKeyState(int index, bool down) {
  detail::KeyState& k = State().keys[index];
  if (down) {
    // Pressed again in the frame of a quick tap: it simply stays held.
    if (k.pendingUp) {
      k.pendingUp = false;
      return;
    }
    if (k.held) return;
    k.held = true;
    k.down = true;
  } else {
    if (!k.held || k.pendingUp) return;
    // A tap shorter than a frame stays held for this frame; the release comes with the next.
    if (k.down) {
      k.pendingUp = true;
      return;
    }
    ReleaseKey(k);
  }
}

// Relies on the mouse key codes being consecutive from Mouse0. Touch code calls this rather than
// InputInjector::SetMouseButton, which would clear mouseDrivenByTouch.
void SetMouseButtonState(int button, bool down) {
  if (button < 0 || button >= kMouseButtonCount) return;
  SetKeyState(ToInt(KeyCode::Mouse0) + button, down);
}

// An ended touch keeps its slot until the next BeginFrame, so the same finger id can be in the
// array twice; passing over ended slots lets a finger start a new touch in the same frame.
int FindLiveTouch(int fingerId) {
  const InputState& s = State();
  for (int i = 0; i < s.touchCount; ++i) {
    const detail::TouchSlot& t = s.touches[i];
    if (t.touch.fingerId != fingerId || t.hasPendingEnd) continue;
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) continue;
    return i;
  }
  return -1;
}

void FinishTouch(int fingerId, const Vec2* position, TouchPhase phase) {
  InputState& s = State();
  int i = FindLiveTouch(fingerId);
  if (i < 0) return;
  detail::TouchSlot& t = s.touches[i];
  if (position != nullptr) {
    t.touch.position = *position;
    t.touch.deltaPosition = *position - t.frameStart;
  }
  // A touch that begins and ends within one frame still reports Began first.
  if (t.touch.phase == TouchPhase::Began) {
    t.hasPendingEnd = true;
    t.pendingEnd = phase;
  } else {
    t.touch.phase = phase;
  }
  // A canceled touch is no tap, so it leaves the multi-tap record as it was.
  if (phase == TouchPhase::Ended) {
    s.lastTapTime = Time::unscaledTime();
    s.lastTapPosition = t.touch.position;
    s.lastTapCount = t.touch.tapCount;
  }
  if (s.primaryFinger == fingerId) {
    s.mousePosition = t.touch.position;
    SetMouseButtonState(0, false);
    s.primaryFinger = -1;
  }
}

}  // namespace

void InputInjector::BeginFrame() {
  detail::SyncAxes();
  InputState& s = State();
  // Has to come before the loops below, which change the held state this looks at.
  for (size_t i = 0; i < s.axes.size(); ++i) s.axisRuntime[i].pressedAtFrameStart = detail::AxisEntryPressed(s, i);
  for (detail::KeyState& k : s.keys) {
    k.down = false;
    k.up = false;
    if (k.pendingUp) {
      k.pendingUp = false;
      ReleaseKey(k);
    }
  }
  for (detail::PadState& p : s.pads) {
    p.down = 0;
    // The order matters: up needs the suppressed bits before they are dropped, and pendingUp is
    // cleared last. With pendingUp 0110 and suppressed 0100, up becomes 0010 and both bits leave
    // held.
    p.up = p.pendingUp & ~p.suppressed;
    p.held &= ~p.pendingUp;
    p.suppressed &= ~p.pendingUp;
    p.pendingUp = 0;
  }
  s.scrollDelta = {};
  // Compacts the array in place, keeping arrival order; kept never passes i, so no unread slot is
  // overwritten. Slots Ended, Moved and Began with a pending end become Stationary and Ended, and
  // touchCount 2.
  int kept = 0;
  for (int i = 0; i < s.touchCount; ++i) {
    detail::TouchSlot t = s.touches[i];
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) continue;
    if (t.hasPendingEnd) {
      t.touch.phase = t.pendingEnd;
      t.hasPendingEnd = false;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
    t.touch.deltaPosition = {};
    t.frameStart = t.touch.position;
    s.touches[kept++] = t;
  }
  s.touchCount = kept;
}

void InputInjector::Reset() {
  State() = InputState();
  // Keeps the next SyncAxes from counting time that passed before the reset.
  State().lastAxisTime = Time::unscaledTime();
}

void InputInjector::SetKey(KeyCode code, bool down) {
  int i = ToInt(code);
  if (i <= 0 || i >= kKeyCodeCount) return;
  detail::SyncAxes();
  if (IsJoystickKey(code)) {
    // Scripts and tests may name pad buttons by key code: pad 0.
    SetPadButton(0, static_cast<PadButton>(i - ToInt(KeyCode::JoystickButton0)), down);
    return;
  }
  if (IsMouseKey(code)) State().mouseDrivenByTouch = false;
  SetKeyState(i, down);
}

void InputInjector::MouseMove(Vec2 position) {
  InputState& s = State();
  s.mouseDrivenByTouch = false;
  s.mousePosition = position;
}

void InputInjector::SetMouseButton(int button, bool down) {
  detail::SyncAxes();
  State().mouseDrivenByTouch = false;
  SetMouseButtonState(button, down);
}

void InputInjector::MouseScroll(Vec2 delta) { State().scrollDelta += delta; }

void InputInjector::SetMousePresent(bool present) { State().mousePresent = present; }

void InputInjector::PadConnect(int pad, std::string_view name) {
  if (!ValidPad(pad, "connect")) return;
  detail::PadState& p = State().pads[pad];
  if (p.connected) {
    p.name = name;
    return;
  }
  // A new connection starts blank, while a repeated connect only renames the pad and keeps its
  // buttons.
  p = detail::PadState();
  p.connected = true;
  p.name = name;
  Log::Info("Gamepad {0} connected: {1}", pad, name);
}

void InputInjector::PadDisconnect(int pad) {
  if (!ValidPad(pad, "disconnect")) return;
  detail::PadState& p = State().pads[pad];
  if (!p.connected) return;
  detail::SyncAxes();
  Log::Info("Gamepad {0} disconnected: {1}", pad, p.name);
  // Held buttons are reported released once, so nothing stays pressed.
  p.up |= p.held & ~p.suppressed;
  p.held = 0;
  p.down = 0;
  p.suppressed = 0;
  p.pendingUp = 0;
  for (int a = 0; a < kPadStoredAxes; ++a) {
    p.axes[a] = 0;
    p.axisSuppressed[a] = false;
  }
  p.connected = false;
}

void InputInjector::SetPadButton(int pad, PadButton button, bool down) {
  if (!ValidPad(pad, "a button")) return;
  int index = static_cast<int>(button);
  if (index < 0 || index >= kPadButtonSlots) return;
  detail::PadState& p = State().pads[pad];
  if (!p.connected) return;
  detail::SyncAxes();
  uint32_t bit = Bit(button);
  if (down) {
    if ((p.pendingUp & bit) != 0) {
      p.pendingUp &= ~bit;
      return;
    }
    if ((p.held & bit) != 0) return;
    p.held |= bit;
    p.down |= bit;
  } else {
    if ((p.held & bit) == 0 || (p.pendingUp & bit) != 0) return;
    // As with keys: a press shorter than a frame is held for that frame.
    if ((p.down & bit) != 0) {
      p.pendingUp |= bit;
      return;
    }
    p.held &= ~bit;
    if ((p.suppressed & bit) != 0) {
      p.suppressed &= ~bit;
    } else {
      p.up |= bit;
    }
  }
}

void InputInjector::SetPadAxis(int pad, PadAxis axis, float value) {
  if (!ValidPad(pad, "an axis")) return;
  int a = static_cast<int>(axis);
  if (a < 0 || a >= kPadStoredAxes) return;  // the d-pad axes come from its buttons
  detail::PadState& p = State().pads[pad];
  if (!p.connected) return;
  bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
  // NaN is replaced before the clamp, whose comparisons can't catch it. A value of -0.3 then
  // becomes 0 on a trigger but stays -0.3 on a stick.
  if (std::isnan(value)) value = 0;
  value = Clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
  p.axes[a] = value;
  if (p.axisSuppressed[a] && std::fabs(value) <= detail::PadAxisRestThreshold(axis)) p.axisSuppressed[a] = false;
}

void InputInjector::TouchBegin(int fingerId, Vec2 position) {
  InputState& s = State();
  if (FindLiveTouch(fingerId) >= 0) {
    TouchMove(fingerId, position);
    return;
  }
  if (s.touchCount >= kMaxTouches) {
    Log::Warning("Input: finger {0} ignored ({1} touches at most).", fingerId, kMaxTouches);
    return;
  }
  detail::TouchSlot& t = s.touches[s.touchCount++];
  t = detail::TouchSlot();
  t.touch.fingerId = fingerId;
  t.touch.position = position;
  t.touch.phase = TouchPhase::Began;
  t.frameStart = position;
  double now = Time::unscaledTime();
  // A tap that ended at 10.0 s at (100, 100) and a touch at 10.4 s at (130, 140) are 0.4 s and 50
  // apart, so a last count of 1 becomes 2. The test for >= 0 rules out the initial -1, which means
  // no tap yet.
  bool again = s.lastTapTime >= 0 && now - s.lastTapTime <= kMultiTapTime &&
               (position - s.lastTapPosition).Length() <= kMultiTapDistance;
  t.touch.tapCount = again ? s.lastTapCount + 1 : 1;
  if (s.simulateMouseWithTouches && s.primaryFinger < 0) {
    s.primaryFinger = fingerId;
    s.mouseDrivenByTouch = true;
    s.mousePosition = position;
    detail::SyncAxes();
    SetMouseButtonState(0, true);
  }
}

void InputInjector::TouchMove(int fingerId, Vec2 position) {
  InputState& s = State();
  int i = FindLiveTouch(fingerId);
  if (i < 0) return;
  detail::TouchSlot& t = s.touches[i];
  t.touch.position = position;
  // Taken from the frame's start, so several moves add up: from x 10 to 14 and then to 20 gives
  // 10, not 6.
  t.touch.deltaPosition = position - t.frameStart;
  if (t.touch.phase != TouchPhase::Began) {
    t.touch.phase = t.touch.deltaPosition.SqrLength() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  if (s.primaryFinger == fingerId) s.mousePosition = position;
}

void InputInjector::TouchEnd(int fingerId, Vec2 position) { FinishTouch(fingerId, &position, TouchPhase::Ended); }

void InputInjector::TouchCancel(int fingerId) { FinishTouch(fingerId, nullptr, TouchPhase::Canceled); }

void InputInjector::SetFocus(bool focused) {
  State().focused = focused;
  if (!focused) ReleaseAll();
}

// Goes through the normal setters, so a press made this frame still shows until the next
// BeginFrame. Mouse buttons are covered by the key loop, and canceled touches keep their slots
// until BeginFrame drops them.
void InputInjector::ReleaseAll() {
  InputState& s = State();
  detail::SyncAxes();
  for (int i = 1; i < kKeyCodeCount; ++i) SetKeyState(i, false);
  for (int pad = 0; pad < kMaxPads; ++pad) {
    detail::PadState& p = s.pads[pad];
    for (int b = 0; b < kPadButtonSlots; ++b) {
      if ((p.held & (1u << b)) != 0) SetPadButton(pad, static_cast<PadButton>(b), false);
    }
    for (float& a : p.axes) a = 0;
  }
  for (int i = s.touchCount - 1; i >= 0; --i) TouchCancel(s.touches[i].touch.fingerId);
}

}  // namespace engine
