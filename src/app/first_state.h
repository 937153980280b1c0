#pragma once
// The first state the game plays: TITLE, or in a development build the level that the "config"
// resource names under "level" (started directly, as from no waypoint, in the Desert).
#include <optional>

#include "foundation/config.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"

struct FirstState {
  Game::StateID id = Game::StateID::TITLE;
  std::optional<GameStateLevelInputs> level;

  static FirstState Choose(bool developmentBuild, const Config& config);
};
