/*
 * Writes the controls text for the device and aiming state, and touches the label only when the
 * two combined change; Refresh forgets the last mode, which forces a rewrite.
 */
#include "level/grid_input_labels.h"

#include "engine/localization.h"
#include "toolkit/game_inputs.h"

void GridInputLabels::Refresh() {
  _shownMode = -1;
  Update();
}

void GridInputLabels::SetAiming(bool aiming) {
  _aiming = aiming;
  Update();
}

void GridInputLabels::Update() {
  auto* inputs = Zarn::GameInputs::Get();
  // Pad while aiming gives 1 + 2 = 3, the last key; without an input object it counts as keyboard.
  const int mode = (inputs != nullptr && !inputs->IsMouseAndKeyboardMode() ? 1 : 0) + (_aiming ? 2 : 0);
  if (mode == _shownMode) return;
  _shownMode = mode;
  static constexpr const char* KEYS[] = {"LEVEL_CONTROLS_KEYBOARD", "LEVEL_CONTROLS_PAD", "LEVEL_CONTROLS_AIM_KEYBOARD",
                                         "LEVEL_CONTROLS_AIM_PAD"};
  if (engine::UIText* text = label.get()) text->SetText(engine::Localization::Translate(KEYS[mode]));
}
