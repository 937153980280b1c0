#pragma once
// The map's picture of one level: the thumbnail on its waypoint and the animation played there
// while it is the active one.
#include <nlohmann/json.hpp>
#include <string>

class LevelDescription {
 public:
  std::string thumbnail;      // sprite resource path; by default the level's design picture
  std::string animation;      // animation name; empty = none
  std::string animationClip;  // kept for the designers, not read by the game

  // "Levels/<level name>/design"
  static std::string DefaultThumbnail(const std::string& levelName);
  // Missing or mistyped fields log a warning and keep their default; the thumbnail's default is
  // `defaultThumbnail`.
  static LevelDescription FromRecord(const nlohmann::ordered_json& json, const std::string& fileName,
                                     const std::string& defaultThumbnail);
};
