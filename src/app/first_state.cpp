#include "app/first_state.h"

#include "engine/log.h"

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
  std::string level = config.GetString("level", "");
  if (level.empty()) return first;
  if (!IsPlainLevelName(level)) {
    engine::Log::Error("Refused the level \"{0}\" of the config: a level name cannot hold a path.", level);
    return first;
  }
  first.id = Game::StateID::LEVEL;
  first.level = GameStateLevelInputs(-1, level, false, BiomeID::Desert, nullptr, false);
  return first;
}
