/*
 * Subscribes to two events on the global dispatcher while enabled and passes a sound name to the
 * audio manager for each: a navigation event brings its own name, a button event is translated by
 * SoundFor.
 */
#include "toolkit/menu_sounds.h"

#include "foundation/event_dispatcher.h"
#include "presentation/audio/audio_event_manager.h"

namespace Zarn {

const char* MenuSounds::SoundFor(ButtonID id) {
  switch (id) {
    case ButtonID::BACK:
    case ButtonID::BACK_TO_MAP:
    case ButtonID::RESUME:
      return CANCEL_SOUND;
    // Ids not listed above count as a submit, so a new way back must be added there.
    default:
      return SUBMIT_SOUND;
  }
}

void MenuSounds::OnEnable() {
  EventDispatcher::global.AddListener<MenuNavigationEvent>(this, &MenuSounds::OnNavigation);
  EventDispatcher::global.AddListener<MenuButtonEvent>(this, &MenuSounds::OnMenuButton);
}

void MenuSounds::OnDisable() {
  EventDispatcher::global.RemoveListener<MenuNavigationEvent>(this, &MenuSounds::OnNavigation);
  EventDispatcher::global.RemoveListener<MenuButtonEvent>(this, &MenuSounds::OnMenuButton);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): listeners take their event by value.
void MenuSounds::OnNavigation(MenuNavigationEvent e) { AudioEventManager::PlayEvent(e.soundID); }

void MenuSounds::OnMenuButton(MenuButtonEvent e) {
  // NONE would otherwise reach the default case and play the submit sound.
  if (e.id != ButtonID::NONE) AudioEventManager::PlayEvent(SoundFor(e.id));
}

}  // namespace Zarn
