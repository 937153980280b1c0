/*
 * Answers the screens' questions about input: started actions, pointer presses that miss the
 * controls, and left or right presses. Actions come from GameInputs, and without a manager they
 * read as not started. Touches and the mouse are read from the engine directly.
 */
#include "app/screen_input.h"

#include "engine/input/input.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "toolkit/game_inputs.h"

Zarn::IInputManager<InputAction>* ScreenInput::Inputs() { return Zarn::GameInputs::Get(); }

bool ScreenInput::Started(InputAction action) {
  Zarn::IInputManager<InputAction>* inputs = Inputs();
  return inputs != nullptr && inputs->GetActionStart(action);
}

void ScreenInput::ClearInputs() {
  if (Zarn::IInputManager<InputAction>* inputs = Inputs()) inputs->ClearInputs();
}

namespace {

bool OverControl(engine::Vec2 position) {
  engine::RaycastResult hit;
  if (!engine::EventSystem::RaycastTopmost(position, hit)) return false;
  engine::GameObject* object = hit.gameObject.get();
  if (object == nullptr) return false;
  // Searches upwards, so a label inside a button counts as the button. A control that is not
  // interactable does not hold the press back.
  const engine::Selectable* control = object->GetComponentInParent<engine::Selectable>();
  return control != nullptr && control->IsInteractable();
}

}  // namespace

bool ScreenInput::PointerPressOutsideControls(engine::Vec2& position) {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Began && !OverControl(touch.position)) {
      position = touch.position;
      return true;
    }
  }
  // Skipped when touch drives the mouse, or one touch would be looked at twice.
  if (!engine::Input::mouseDrivenByTouch() && engine::Input::GetMouseButtonDown(0)) {
    engine::Vec2 mouse = engine::Input::mousePosition();
    if (!OverControl(mouse)) {
      position = mouse;
      return true;
    }
  }
  return false;
}

bool ScreenInput::PointerPressOutsideControls() {
  engine::Vec2 ignored;
  return PointerPressOutsideControls(ignored);
}

int HorizontalPress::Read() {
  int press = 0;
  if (ScreenInput::Started(InputAction::LEFT)) press = -1;
  if (ScreenInput::Started(InputAction::RIGHT)) press = 1;
  Zarn::IInputManager<InputAction>* inputs = ScreenInput::Inputs();
  Zarn::Direction4 move = inputs != nullptr ? inputs->GetMove4Direction() : Zarn::Direction4::None;
  // The stick counts when its direction changes: held left gives -1, then 0. Call this on every
  // update, or changes go unnoticed.
  if (move != _lastMove) {
    if (move == Zarn::Direction4::Left) press = -1;
    if (move == Zarn::Direction4::Right) press = 1;
  }
  _lastMove = move;
  return press;
}
