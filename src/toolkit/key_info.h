#pragma once
// One action's binding: keyboard keys, an optional mouse button and one gamepad button, all as
// platform key codes (a pad button is JoystickButton0 + its index: 330 + index).
#include <vector>

#include "engine/input/key_code.h"

namespace Zarn {

enum class PadKeyCode { None = 0, A = 1, B = 2, X = 3, Y = 4, Back = 5, Start = 6, LB = 7, RB = 8 };
enum class MouseButton { None = 0, Left = 1 };

// The platform key code of a pad button: A 330, B 331, X 332, Y 333, RB 334, LB 335, Back 336,
// Start 337 (LB is button 5, RB button 4); anything else is 0, no key.
engine::KeyCode GetCrossPlatformPadButton(PadKeyCode padKey);

struct KeyInfo {
  // The key goes in first even when it is KeyCode::None.
  KeyInfo(engine::KeyCode keyboardKey, MouseButton mouseButton, PadKeyCode padKey);

  std::vector<engine::KeyCode> keyboardKeyList;
  MouseButton mouseButton = MouseButton::None;
  engine::KeyCode padKey = engine::KeyCode::None;
};

}  // namespace Zarn
