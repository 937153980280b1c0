#pragma once
// Internal state behind Input and InputInjector. Not for game code.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine::detail {

struct KeyState {
  bool held = false;
  bool down = false;        // this frame
  bool up = false;          // this frame
  bool suppressed = false;  // held through ResetInputAxes: reads released until let go
  // Released in the frame it went down: it reads held for that frame and its release is
  // reported at the start of the next, so every reader of the frame sees the tap.
  bool pendingUp = false;
};

struct PadState {
  bool connected = false;
  std::string name;
  uint32_t held = 0, down = 0, up = 0, suppressed = 0;  // one bit per PadButton index
  uint32_t pendingUp = 0;  // released in the frame they went down (see KeyState::pendingUp)
  float axes[kPadStoredAxes] = {};
  bool axisSuppressed[kPadStoredAxes] = {};
};

struct TouchSlot {
  Touch touch;
  Vec2 frameStart;             // position at the start of the frame, for the delta
  bool hasPendingEnd = false;  // ended in the frame it began: reported as ended next frame
  TouchPhase pendingEnd = TouchPhase::Ended;
};

struct AxisRuntime {
  float value = 0;  // smoothed value of a KeyOrButton entry
  bool pressedAtFrameStart = false;
};

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the compiler's own array-copy loop.
struct InputState {
  InputState();

  KeyState keys[kKeyCodeCount];
  Vec2 mousePosition{-1, -1};
  Vec2 scrollDelta;
  bool mousePresent = true;
  bool mouseDrivenByTouch = false;
  bool simulateMouseWithTouches = true;
  int primaryFinger = -1;
  bool focused = true;
  bool cursorVisible = true;

  PadState pads[kMaxPads];

  TouchSlot touches[kMaxTouches];  // the first touchCount slots are live, in order of arrival
  int touchCount = 0;
  double lastTapTime = -1;
  Vec2 lastTapPosition;
  int lastTapCount = 0;

  std::vector<AxisDefinition> axes;
  std::vector<AxisRuntime> axisRuntime;  // parallel to axes
  double lastAxisTime = 0;
  std::vector<std::string> reportedUnknownAxes;
};

InputState& State();
// Advances the smoothed axes to the engine's current unscaled time.
void SyncAxes();
// Whether axis entry `index` counts as a pressed button now.
bool AxisEntryPressed(const InputState& s, size_t index);
// Release threshold of a pad axis after ResetInputAxes.
float PadAxisRestThreshold(PadAxis axis);

}  // namespace engine::detail
