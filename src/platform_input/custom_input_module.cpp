/*
 * Steers menu navigation from pad and keyboard axes, merged into one move vector in which a fresh
 * key press overrides the pad on its axis.
 */
#include "platform_input/custom_input_module.h"

#include "engine/input/input.h"

namespace {
constexpr const char* kHorizontalPad = "MoveHorizontalPad";
constexpr const char* kVerticalPad = "MoveVerticalPad";
constexpr const char* kHorizontalKeyboard = "MoveHorizontalKeyboard";
constexpr const char* kVerticalKeyboard = "MoveVerticalKeyboard";

float Snap(float v) { return v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f); }
}  // namespace

CustomInputModule::CustomInputModule() {
  horizontalAxis = kHorizontalPad;
  verticalAxis = kVerticalPad;
  submitButton = "Submit";
  cancelButton = "Cancel";
  inputActionsPerSecond = 10;
  repeatDelay = 0.5f;
  moveDeadZone = 0.6f;
}

engine::Vec2 CustomInputModule::GetRawMoveVector() {
  using engine::Input;
  engine::Vec2 move{Input::GetAxisRaw(kHorizontalPad), Input::GetAxisRaw(kVerticalPad)};
  // The keyboard counts only in the frame its button goes down. Snap makes that press a full step:
  // -0.3 becomes -1, beyond the 0.6 set as moveDeadZone.
  if (Input::GetButtonDown(kHorizontalKeyboard)) move.x = Snap(Input::GetAxisRaw(kHorizontalKeyboard));
  if (Input::GetButtonDown(kVerticalKeyboard)) move.y = Snap(Input::GetAxisRaw(kVerticalKeyboard));
  return move;
}

bool CustomInputModule::MovePressedThisFrame() {
  using engine::Input;
  // The pad's axis names are queried as buttons too, so either device can start a move.
  return Input::GetButtonDown(kHorizontalKeyboard) || Input::GetButtonDown(kHorizontalPad) ||
         Input::GetButtonDown(kVerticalKeyboard) || Input::GetButtonDown(kVerticalPad);
}
