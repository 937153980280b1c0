#pragma once
// The first state the game plays: TITLE, or in a development build the level that the "config"
// resource names under "level" (started directly, as from no waypoint, in the Desert). A
// development build may also name a test scene under "scene" ("scene:motion_test"), which then
// runs instead of any state, or the intro or the ending under "state" ("state:ending"), to see
// those screens without playing up to them.
#include <optional>
#include <string>

#include "foundation/config.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"

struct FirstState {
  Game::StateID id = Game::StateID::TITLE;
  std::optional<GameStateLevelInputs> level;
  // A development scene to load instead of the first state; empty when none is named.
  std::string scene;

  static FirstState Choose(bool developmentBuild, const Config& config);
};
