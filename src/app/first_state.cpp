#include "app/first_state.h"

#include "content/level_content.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

// The level name becomes part of a resource path: a name that could climb out of the levels
// folder is refused.
bool IsPlainLevelName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

FirstState FirstState::Choose(bool developmentBuild, const Config& config) {
  FirstState first;
  if (!developmentBuild) return first;
  first.scene = config.GetString("scene", "");
  // Only test scenes stand in for the states: a game scene loaded a second time would duplicate
  // the game root or a state's views.
  if (!first.scene.empty() && !first.scene.ends_with("_test")) {
    engine::Log::Error("Refused the scene \"{0}\" of the config: only test scenes (named \"..._test\") start this way.",
                       first.scene);
    first.scene.clear();
  }
  if (const std::string state = config.GetString("state", ""); !state.empty()) {
    if (state == "intro") {
      first.id = Game::StateID::INTRO;
    } else if (state == "ending") {
      first.id = Game::StateID::ENDING;
    } else if (state != "title") {
      engine::Log::Error(
          "Refused the state \"{0}\" of the config: only \"title\", \"intro\" and \"ending\" start this way.", state);
    }
  }
  std::string level = config.GetString("level", "");
  if (level.empty()) return first;
  if (!IsPlainLevelName(level)) {
    engine::Log::Error("Refused the level \"{0}\" of the config: a level name cannot hold a path.", level);
    return first;
  }
  // A misspelt name would leave the game waiting on a level that never loads.
  if (!engine::Resources::Resolve(LevelContent::ResourcePath(level), {".json"})) {
    engine::Log::Error("The config names the level \"{0}\", which does not exist: the game starts at the title.",
                       level);
    return first;
  }
  first.id = Game::StateID::LEVEL;
  first.level = GameStateLevelInputs(-1, level, false, BiomeID::Desert, nullptr, false);
  return first;
}
