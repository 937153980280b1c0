/*
 * Keeps one image's sprite in step with the mute switch, listening from OnEnable to OnDisable;
 * both name the same object and method so that the removal matches the registration.
 */
#include "presentation/audio/mute_button.h"

#include "engine/ui/image.h"

void MuteButton::OnEnable() {
  if (muteSwitch != nullptr) muteSwitch->AddListener(this, &MuteButton::OnMuteChanged);
}

void MuteButton::OnDisable() {
  if (muteSwitch != nullptr) muteSwitch->RemoveListener(this, &MuteButton::OnMuteChanged);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): listeners take their event by value.
void MuteButton::OnMuteChanged(Property::PropertyBool muted) {
  if (engine::UIImage* image = imageToSwap.get()) image->SetSprite(muted.Get() ? mutedSprite : notMutedSprite);
}
