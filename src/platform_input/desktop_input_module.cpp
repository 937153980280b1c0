/*
 * Sets the navigation values in the constructor, then answers submit and cancel from the game's
 * input manager, so an action started on a key, pad or touch button counts alike.
 */
#include "platform_input/desktop_input_module.h"

#include "toolkit/game_inputs.h"

DesktopInputModule::DesktopInputModule() {
  horizontalAxis = "Horizontal";
  verticalAxis = "Vertical";
  inputActionsPerSecond = 10;
  repeatDelay = 0.5f;
  moveDeadZone = 0.6f;
  reselectLastSelectedOnMove = true;
  pressClearsSelection = PressClearsSelection::WhenPressedIsSelectable;
  ignoreEventsWithoutFocus = true;
}

// The UI runs before the game's update of the frame: see GetActionStartOnAnyDevice.
bool DesktopInputModule::SubmitPressed() {
  // The manager is fetched on each call because there may be none at the moment; only then does
  // the standard check run.
  Zarn::IInputManager<InputAction>* inputs = Zarn::GameInputs::Get();
  return inputs != nullptr ? inputs->GetActionStartOnAnyDevice(InputAction::UI_OK)
                           : StandaloneInputModule::SubmitPressed();
}

bool DesktopInputModule::CancelPressed() {
  Zarn::IInputManager<InputAction>* inputs = Zarn::GameInputs::Get();
  return inputs != nullptr ? inputs->GetActionStartOnAnyDevice(InputAction::UI_CANCEL)
                           : StandaloneInputModule::CancelPressed();
}
