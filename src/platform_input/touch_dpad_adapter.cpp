/*
 * Listens to the pad's two signals and keeps the current direction as an action with a held flag
 * and a just-pressed flag, which the key queries in the header read. A slide arrives as release
 * then press, so the new direction counts as freshly started.
 */
#include "platform_input/touch_dpad_adapter.h"

using Zarn::Direction4;

void TouchDPadAdapter::Awake() {
  _touchDPad = GetComponent<TouchDPad>();
  if (TouchDPad* pad = _touchDPad.get()) {
    pad->onDirectionPressed.Connect([this](Direction4 d) { OnDirectionPressed(d); });
    pad->onDirectionReleased.Connect([this](Direction4 d) { OnDirectionReleased(d); });
  }
}

void TouchDPadAdapter::OnEnable() {
  RegisteredInputSource::OnEnable();
  // Clears flags left from before the object was disabled, so no old press is reported on return.
  _justPressed = false;
  _pressed = false;
}

engine::Graphic* TouchDPadAdapter::ImageOf(Direction4 direction) const {
  switch (direction) {
    case Direction4::Up:
      return imageUp.get();
    case Direction4::Down:
      return imageDown.get();
    case Direction4::Left:
      return imageLeft.get();
    case Direction4::Right:
      return imageRight.get();
    case Direction4::None:
      break;
  }
  return nullptr;
}

void TouchDPadAdapter::OnDirectionPressed(Direction4 direction) {
  _justPressed = true;
  _pressed = true;
  switch (direction) {
    case Direction4::Up:
      _pressedAction = InputAction::UP;
      break;
    case Direction4::Down:
      _pressedAction = InputAction::DOWN;
      break;
    case Direction4::Left:
      _pressedAction = InputAction::LEFT;
      break;
    case Direction4::Right:
      _pressedAction = InputAction::RIGHT;
      break;
    // A finger in the dead zone still sets both flags, so pressed() is true, but the action stays
    // at the NONE left by the last release and no arrow is reported.
    case Direction4::None:
      return;
  }
  if (engine::Graphic* image = ImageOf(direction)) image->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void TouchDPadAdapter::OnDirectionReleased(Direction4 direction) {
  // Back to plain white, so an arrow's own tint does not survive its first press.
  if (engine::Graphic* image = ImageOf(direction)) image->SetColor({1, 1, 1, 1});
  _justPressed = false;
  _pressed = false;
  _pressedAction = InputAction::NONE;
}
