/*
 * Reads a level's JSON record into a LevelContent and works out the answers that depend on more
 * than one field. Load and LoadAsync build the same path and pass the loaded resource to
 * FromResource, where IsLevelRecord must accept it before FromRecord copies the fields. A bad
 * resource therefore ends as an empty optional, while a bad field costs only that field.
 */
#include "content/level_content.h"

#include "engine/log.h"
#include "foundation/cvar_list.h"
#include "foundation/record_reader.h"

using engine::JsonResource;
using engine::Log;

// The status is tested before the value, so the object test runs only on JSON that was parsed. A
// list or a bare number is valid JSON but is refused too, because the readers look fields up by
// key.
bool IsLevelRecord(const JsonResource& resource, std::string_view path) {
  switch (resource.status) {
    case JsonResource::Status::Missing:
      Log::Error("Record \"{0}\" not found.", path);
      return false;
    case JsonResource::Status::Invalid:
      Log::Error("{0} is not valid JSON: {1}", resource.file, resource.message);
      return false;
    case JsonResource::Status::Ok:
      break;
  }
  if (!resource.value.is_object()) {
    Log::Error("{0} is not a record (a JSON object is expected).", resource.file);
    return false;
  }
  return true;
}

// The boss rule comes first, so a boss's own missChance is ignored even when useDefaultHitChances
// is false. Without a tuning record the chance is the one a freshly built CVarList starts with.
float LevelContent::MissChance() const {
  if (isBoss) return 0;
  if (!useDefaultHitChances) return missChance;
  const CVarList* tuning = CVarList::Get();
  return tuning != nullptr ? tuning->defaultMissChance : CVarList().defaultMissChance;
}

float LevelContent::CriticalChance() const {
  if (isBoss) return 1;
  if (!useDefaultHitChances) return criticalChance;
  const CVarList* tuning = CVarList::Get();
  return tuning != nullptr ? tuning->defaultCriticalChance : CVarList().defaultCriticalChance;
}

// Counts filled slots wherever they are: a record with only monsterPrefab2 gives 1, although
// IsChest is true for it.
int LevelContent::MonsterCount() const {
  return (monsterPrefab.empty() ? 0 : 1) + (monsterPrefab2.empty() ? 0 : 1) + (monsterPrefab3.empty() ? 0 : 1);
}

std::string LevelContent::ResourcePath(std::string_view levelName) {
  return "Levels/" + std::string(levelName) + "/content";
}

// Each key must match the record's spelling exactly; a key changed only here would leave its field
// at the default, such as a weight of 1.
LevelContent LevelContent::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  LevelContent c;
  RecordReader r(json, fileName);
  r.Read("monsterName", c.monsterName);
  r.Read("monsterPrefab", c.monsterPrefab);
  r.Read("monsterLifeWeigth", c.monsterLifeWeigth);
  r.Read("attackTimer", c.attackTimer);
  r.Read("monsterPrefab2", c.monsterPrefab2);
  r.Read("monsterLifeWeigth2", c.monsterLifeWeigth2);
  r.Read("attackTimer2", c.attackTimer2);
  r.Read("monsterPrefab3", c.monsterPrefab3);
  r.Read("monsterLifeWeigth3", c.monsterLifeWeigth3);
  r.Read("attackTimer3", c.attackTimer3);
  r.Read("isBoss", c.isBoss);
  r.Read("levelDesign", c.levelDesign);
  r.Read("animation", c.animation);
  r.Read("animationClip", c.animationClip);
  r.Read("chestGoldMin", c.chestGoldMin);
  r.Read("chestGoldMax", c.chestGoldMax);
  r.Read("useDefaultHitChances", c.useDefaultHitChances);
  r.Read("missChance", c.missChance);
  r.Read("criticalChance", c.criticalChance);
  return c;
}

namespace {
std::optional<LevelContent> FromResource(const JsonResource& resource, const std::string& path) {
  if (!IsLevelRecord(resource, path)) return std::nullopt;
  return LevelContent::FromRecord(resource.value, resource.file);
}
}  // namespace

std::optional<LevelContent> LevelContent::Load(std::string_view levelName) {
  const std::string path = ResourcePath(levelName);
  return FromResource(engine::Resources::LoadJson(path), path);
}

void LevelContent::LoadAsync(std::string_view levelName, std::function<void(std::optional<LevelContent>)> done) {
  // The callback keeps its own copy of the path, because levelName is only a view and may be gone
  // when the resource arrives.
  std::string path = ResourcePath(levelName);
  engine::Resources::LoadJsonAsync(
      path, [path, done = std::move(done)](const JsonResource& resource) { done(FromResource(resource, path)); });
}
