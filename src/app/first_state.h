#pragma once
// The first state the game plays: TITLE, or in a development build the level that the "config"
// resource names under "level" (started directly, as from no waypoint, in the Desert), or a
// developer scene named under "scene" (shown instead of any state; see DEV_SCENES).
#include <optional>
#include <string>

#include "foundation/config.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"

struct FirstState {
  Game::StateID id = Game::StateID::TITLE;
  std::optional<GameStateLevelInputs> level;
  std::string scene;  // a developer scene to load instead of playing a state

  // "config" value → scene name.
  struct DevScene {
    const char* configValue;
    const char* sceneName;
  };
  static constexpr DevScene DEV_SCENES[] = {{"input_test", "InputTest"}};

  static FirstState Choose(bool developmentBuild, const Config& config);
};
