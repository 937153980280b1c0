#pragma once
// Plays the menus' sounds wherever a menu is: a move of the selection plays its navigation
// sound, a pressed menu button the submit sound, or the cancel sound for a way back. One lives
// in the global scene, so every screen sounds the same.
#include "engine/component.h"
#include "foundation/game_events.h"
#include "toolkit/menu.h"

namespace Zarn {

class MenuSounds : public engine::Component {
 public:
  static constexpr const char* SUBMIT_SOUND = "UI_SUBMIT";
  static constexpr const char* CANCEL_SOUND = "UI_CANCEL";

  // The sound a pressed button plays.
  static const char* SoundFor(ButtonID id);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnNavigation(MenuNavigationEvent e);
  void OnMenuButton(MenuButtonEvent e);
};

}  // namespace Zarn
