/*
 * The shared list of enabled instances lets one static call apply a changed scheme to them all.
 */
#include "platform_input/mobile_inputs.h"

#include <algorithm>

void MobileInputs::RefreshAll() {
  for (MobileInputs* m : mobileInputCpnts) m->Refresh();
}

void MobileInputs::Refresh() {
  // A scheme other than 0 or 1 matches neither test, so both roots are hidden.
  const int scheme = s_controlScheme ? s_controlScheme() : CONTROLS_PAD;
  if (engine::GameObject* pad = padControlsRoot.get()) pad->SetActive(scheme == CONTROLS_PAD);
  if (engine::GameObject* touch = touchControlsRoot.get()) touch->SetActive(scheme == CONTROLS_TOUCH);
}

void MobileInputs::OnEnable() {
  mobileInputCpnts.push_back(this);
  Refresh();
}

void MobileInputs::OnDisable() { std::erase(mobileInputCpnts, this); }
