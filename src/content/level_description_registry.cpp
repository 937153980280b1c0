/*
 * Turns two parallel lists, level names and descriptions, into a lookup by lower-case name.
 * FromRecord fills the lists and Init pairs them by index into the map that Find searches, so Find
 * knows nothing until Init has run. Load and LoadAsync do both steps through FromResource, while a
 * caller of FromRecord must call Init itself.
 */
#include "content/level_description_registry.h"

#include <algorithm>

#include "content/level_content.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

using engine::Log;

// Changes only the ASCII letters A to Z and leaves other bytes alone, so the result doesn't depend
// on the locale and UTF-8 text stays intact.
std::string LevelDescriptionRegistry::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

void LevelDescriptionRegistry::Init() {
  // Cleared first so that a second Init after the lists change leaves no stale names behind.
  _descriptionMap.clear();
  const size_t pairs = std::min(descriptionNames.size(), descriptions.size());
  if (descriptionNames.size() != descriptions.size()) {
    Log::Error("{0}: {1} level names for {2} descriptions; only the first {3} are registered.", _fileName,
               descriptionNames.size(), descriptions.size(), pairs);
  }
  for (size_t i = 0; i < pairs; ++i) {
    std::string name = ToLower(descriptionNames[i]);
    if (name != descriptionNames[i]) {
      // Lookups lower the case, so a mixed-case name could never be found as written.
      Log::Warning("{0}: level name \"{1}\" is not lower case; registered as \"{2}\".", _fileName, descriptionNames[i],
                   name);
    }
    // The map holds its own copy of the description; later edits to the list don't show in Find
    // until Init runs again.
    _descriptionMap.insert_or_assign(std::move(name), descriptions[i]);
  }
}

const LevelDescription* LevelDescriptionRegistry::Find(std::string_view levelName) const {
  auto it = _descriptionMap.find(ToLower(levelName));
  if (it == _descriptionMap.end()) {
    Log::Error("No level description for \"{0}\".", levelName);
    return nullptr;
  }
  // Points into the map, so it holds only until the next Init or the end of the registry.
  return &it->second;
}

std::unique_ptr<LevelDescriptionRegistry> LevelDescriptionRegistry::FromRecord(const nlohmann::ordered_json& json,
                                                                               const std::string& fileName) {
  auto registry = std::make_unique<LevelDescriptionRegistry>();
  registry->_fileName = fileName;
  RecordReader r(json, fileName);
  // Names are read before the descriptions because each default thumbnail is made from the name at
  // the same index.
  r.Read("descriptionNames", registry->descriptionNames);
  if (!r.Has("descriptions")) {
    Log::Warning("{0}: field \"descriptions\" is missing; using its default.", fileName);
    return registry;
  }
  const auto& list = json["descriptions"];
  if (!list.is_array()) {
    Log::Warning("{0}: field \"descriptions\" should be a list of objects; using its default.", fileName);
    return registry;
  }
  static const nlohmann::ordered_json EMPTY = nlohmann::ordered_json::object();
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string where = engine::Format("{0} descriptions[{1}]", fileName, i);
    // For the name "5x5_coin" the default is "Levels/5x5_coin/design", with the name's case as
    // written. A description beyond the end of the names gets an empty default.
    const std::string thumbnail = i < registry->descriptionNames.size()
                                      ? LevelDescription::DefaultThumbnail(registry->descriptionNames[i])
                                      : std::string();
    if (!list[i].is_object()) {
      Log::Warning("{0} should be an object; using its default.", where);
      // A bad entry still adds a description. Skipping it would shift the later ones and pair them
      // with the wrong names.
      registry->descriptions.push_back(LevelDescription::FromRecord(EMPTY, where, thumbnail));
      continue;
    }
    registry->descriptions.push_back(LevelDescription::FromRecord(list[i], where, thumbnail));
  }
  return registry;
}

namespace {
std::unique_ptr<LevelDescriptionRegistry> FromResource(const engine::JsonResource& resource) {
  if (!IsLevelRecord(resource, LevelDescriptionRegistry::RESOURCE_PATH)) return nullptr;
  auto registry = LevelDescriptionRegistry::FromRecord(resource.value, resource.file);
  registry->Init();
  return registry;
}
}  // namespace

std::unique_ptr<LevelDescriptionRegistry> LevelDescriptionRegistry::Load() {
  return FromResource(engine::Resources::LoadJson(RESOURCE_PATH));
}

void LevelDescriptionRegistry::LoadAsync(std::function<void(std::unique_ptr<LevelDescriptionRegistry>)> done) {
  engine::Resources::LoadJsonAsync(
      RESOURCE_PATH, [done = std::move(done)](const engine::JsonResource& resource) { done(FromResource(resource)); });
}
