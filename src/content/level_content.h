#pragma once
// What one level is made of: the picture to solve and up to three monsters, a boss, or a chest.
// Read from the JSON record "Levels/<level name>/content"; monsters are named by template id
// and resolved by the fight code.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources.h"

// Field names are the level records' own keys: "monsterLifeWeigth" is spelt as every
// content.json spells it, so it stays.
class LevelContent {
 public:
  std::string monsterName;    // designer's label, not read by the game
  std::string monsterPrefab;  // template id of the first monster (or the boss); empty = none
  int monsterLifeWeigth = 1;
  float attackTimer = 10;
  std::string monsterPrefab2;
  int monsterLifeWeigth2 = 1;
  float attackTimer2 = 10;
  std::string monsterPrefab3;
  int monsterLifeWeigth3 = 1;
  float attackTimer3 = 10;
  bool isBoss = false;
  std::string levelDesign;    // resource path of the picture, e.g. "Levels/5x5_coin/design"
  std::string animation;      // animation played on the finished picture; empty = none
  std::string animationClip;  // kept for the designers, not read by the game
  int chestGoldMin = 0;
  int chestGoldMax = 0;
  bool useDefaultHitChances = true;
  float missChance = 0;
  float criticalChance = 0;

  bool IsMonster() const { return !monsterPrefab.empty() && !isBoss; }
  bool IsBoss() const { return isBoss; }
  // A level without a first monster is a chest level, whatever the other two slots hold.
  bool IsChest() const { return !IsMonster() && !isBoss; }
  bool HasAttackTimer() const { return (IsMonster() || isBoss) && attackTimer > 0; }
  // A boss never misses and always hits hard; others use the tuning record unless they set
  // their own chances.
  float MissChance() const;
  float CriticalChance() const;
  int MonsterCount() const;

  static std::string ResourcePath(std::string_view levelName);
  // The level's record, or none (with an error line) when it is missing, not JSON or not an
  // object. Missing or mistyped fields log a warning and keep their default.
  static std::optional<LevelContent> Load(std::string_view levelName);
  // The same, completed on the main thread in a later frame.
  static void LoadAsync(std::string_view levelName, std::function<void(std::optional<LevelContent>)> done);
  static LevelContent FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
};

// Shared by the level records: true when `resource` holds a JSON object; otherwise logs an error
// naming `path` (missing) or the file (not JSON, not an object).
bool IsLevelRecord(const engine::JsonResource& resource, std::string_view path);
