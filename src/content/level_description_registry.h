#pragma once
// Every level's map description, keyed by lower-case level name. One record,
// "descriptionRegistry", loaded once at boot.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/level_description.h"

class LevelDescriptionRegistry {
 public:
  static constexpr const char* RESOURCE_PATH = "descriptionRegistry";

  std::vector<std::string> descriptionNames;  // lower case, same order as descriptions
  std::vector<LevelDescription> descriptions;

  // Builds the lookup; a name given twice keeps the later description. Lists of different
  // lengths log an error and only the pairs present on both sides are registered.
  void Init();
  // Lowers the case of levelName; nullptr (and an error naming the level) when not registered.
  const LevelDescription* Find(std::string_view levelName) const;

  // The record, initialised; nullptr (with an error line) when it is missing, not JSON or not an
  // object.
  static std::unique_ptr<LevelDescriptionRegistry> Load();
  static void LoadAsync(std::function<void(std::unique_ptr<LevelDescriptionRegistry>)> done);
  // Reads the two lists (not yet initialised).
  static std::unique_ptr<LevelDescriptionRegistry> FromRecord(const nlohmann::ordered_json& json,
                                                              const std::string& fileName);

  static std::string ToLower(std::string_view text);

 private:
  std::string _fileName = RESOURCE_PATH;
  std::unordered_map<std::string, LevelDescription> _descriptionMap;
};
