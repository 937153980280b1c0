/*
 * Packs the input mode into one number and switches the roots only when it changes. Enabling, the
 * manager's callback and the check in Update all end in Apply, so repeated reports of the same
 * mode cost nothing.
 */
#include "toolkit/show_based_on_input_type.h"

#include "toolkit/game_inputs.h"

namespace Zarn {

namespace {
void SetActive(const engine::Handle<engine::GameObject>& root, bool active) {
  engine::GameObject* object = root.get();
  if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}
}  // namespace

void ShowBasedOnInputType::OnEnable() {
  _inputs = GameInputs::Get();
  if (_inputs == nullptr) return;
  _inputs->AddInputDeviceChangeHandler({this, &ShowBasedOnInputType::OnInputDeviceChange});
  _listening = true;
  // Forgets the last state, so the Apply below sets the roots even if the mode is unchanged.
  _applied = -1;
  Apply(_inputs->IsMouseAndKeyboardMode(), _inputs->IsTouchMode());
}

void ShowBasedOnInputType::OnDisable() {
  // The manager may have changed since OnEnable, so the stored pointer is used only if it is still
  // the current one.
  if (_listening && GameInputs::Get() == _inputs && _inputs != nullptr) {
    _inputs->RemoveInputDeviceChangeHandler({this, &ShowBasedOnInputType::OnInputDeviceChange});
  }
  _listening = false;
}

void ShowBasedOnInputType::Update() {
  if (_inputs != nullptr && GameInputs::Get() == _inputs)
    Apply(_inputs->IsMouseAndKeyboardMode(), _inputs->IsTouchMode());
}

void ShowBasedOnInputType::OnInputDeviceChange(bool isMouseAndKeyboard) {
  Apply(isMouseAndKeyboard, _inputs != nullptr && _inputs->IsTouchMode());
}

void ShowBasedOnInputType::Apply(bool isMouseAndKeyboard, bool isTouch) {
  // Touch alone gives 2, a gamepad 0; touch wins over mouse and keyboard, so 2 and 3 show the same
  // roots.
  const int state = (isTouch ? 2 : 0) + (isMouseAndKeyboard ? 1 : 0);
  if (state == _applied) return;
  _applied = state;
  SetActive(switchObjectRoot, false);
  SetActive(mobileObjectRoot, isTouch);
  SetActive(mouseKeyboardObjectRoot, !isTouch && isMouseAndKeyboard);
  SetActive(pcObjectRoot, !isTouch && isMouseAndKeyboard);
  SetActive(padObjectRoot, !isTouch && !isMouseAndKeyboard);
}

}  // namespace Zarn
