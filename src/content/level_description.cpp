/*
 * Builds one level's map picture from a JSON object, with the thumbnail default chosen by the
 * caller.
 */
#include "content/level_description.h"

#include "foundation/record_reader.h"

std::string LevelDescription::DefaultThumbnail(const std::string& levelName) {
  return "Levels/" + levelName + "/design";
}

LevelDescription LevelDescription::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName,
                                              const std::string& defaultThumbnail) {
  LevelDescription d;
  // Must come before the read, which replaces it only when the record has a usable thumbnail.
  d.thumbnail = defaultThumbnail;
  RecordReader r(json, fileName);
  r.Read("thumbnail", d.thumbnail);
  r.Read("animation", d.animation);
  r.Read("animationClip", d.animationClip);
  return d;
}
