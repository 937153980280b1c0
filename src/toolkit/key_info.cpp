/*
 * Builds an action's binding, converting the pad button to a platform key code by adding a fixed
 * index to the first joystick button's code.
 */
#include "toolkit/key_info.h"

namespace Zarn {

engine::KeyCode GetCrossPlatformPadButton(PadKeyCode padKey) {
  int index = -1;
  switch (padKey) {
    case PadKeyCode::A:
      index = 0;
      break;
    case PadKeyCode::B:
      index = 1;
      break;
    case PadKeyCode::X:
      index = 2;
      break;
    case PadKeyCode::Y:
      index = 3;
      break;
    case PadKeyCode::Back:
      index = 6;
      break;
    case PadKeyCode::Start:
      index = 7;
      break;
    case PadKeyCode::LB:
      index = 5;
      break;
    case PadKeyCode::RB:
      index = 4;
      break;
    case PadKeyCode::None:
      break;
  }
  // None and unlisted values leave the index at -1, so they never reach the addition.
  if (index < 0) return engine::KeyCode::None;
  return static_cast<engine::KeyCode>(engine::ToInt(engine::KeyCode::JoystickButton0) + index);
}

KeyInfo::KeyInfo(engine::KeyCode keyboardKey, MouseButton mouseButton_, PadKeyCode padKey_)
    : keyboardKeyList{keyboardKey}, mouseButton(mouseButton_), padKey(GetCrossPlatformPadButton(padKey_)) {
  // Leaves room for keys that are appended to the binding later.
  keyboardKeyList.reserve(4);
}

}  // namespace Zarn
