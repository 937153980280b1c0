#pragma once
// Checks the achievements' conditions against a save and grants the ones that hold. A first
// grant is kept in "achievements.json" (the save format stays as it is) and announced once through
// onUnlocked; granting again does nothing. The checks take the save to read as a parameter, so
// they need no game root and tests hand them any save.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"
#include "persistence/achievement_ids.h"

class Save;

struct AchievementData {
  std::string id;
  bool unlocked = false;
};

class Achievements {
 public:
  static constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
  static constexpr int MISTAKES_FOR_ACHIEVEMENT = 20;
  static constexpr int BEATEN_FOR_ACHIEVEMENT = 10;
  static constexpr int SAVY_GOLD = 1500;
  static constexpr int QUEST_COUNT = 20;

  // Loads the unlocked achievements of earlier runs (a corrupt file is moved aside).
  static void Init();
  // Frame hook; nothing to do per frame.
  static void Update() {}
  // Forgets every unlock, in memory and in the file (developer reset).
  static void ResetAll();
  // Writes the file again when its last write failed (the game calls it as it closes).
  static void WriteIfUnsaved();

  // An id that is not one of the 26 logs a warning.
  static void Unlock(std::string_view id);
  static bool IsUnlocked(std::string_view id);
  // The 26 records, in identifier order.
  static const std::array<AchievementData, AchievementIDs::COUNT>& All();
  // Raised with the id on its first unlock.
  static engine::Signal<const std::string&>& onUnlocked();

  // The 14 level achievements, then "ALL_QUESTS".
  static void CheckUnlocks_Levels(const Save& save);
  // "BROKE" at exactly 0 gold, then "SAVY" from 1500.
  static void CheckUnlocks_Gold(const Save& save);
  // "MAX_HEART" at a maximum life of 10, then "FULL_INVENTORY".
  static void CheckUnlocks_Items(const Save& save);
  static void CheckUnlocks_GoldAndItems(const Save& save);
  // "BEATEN" from 10 levels lost, then "MISTAKES" from 20 wrong cells.
  static void CheckUnlocks_GameStats(const Save& save);

  struct LevelAchievement {
    const char* levelName;
    const char* id;
  };
  // Checked in this order; each level grants one identifier.
  static constexpr LevelAchievement LEVEL_ACHIEVEMENTS[14] = {
      {"5x5_coin", AchievementIDs::FIRST_GRID},
      {"5x5_horse", AchievementIDs::WIN_VILLAGE},
      {"10x10_key", AchievementIDs::WIN_PLAINS},
      {"10x10_winged_boot", AchievementIDs::WIN_FOREST},
      {"15x15_goblin", AchievementIDs::WIN_SWAMP},
      {"15x15_wizard", AchievementIDs::WIN_CAVE},
      {"20x15_inn", AchievementIDs::WIN_DESERT},
      {"20x15_barbarian", AchievementIDs::WIN_SEA},
      {"20x20_giant_spider", AchievementIDs::WIN_MANGROVE},
      {"20x20_mountain_castle", AchievementIDs::WIN_MOUNTAIN},
      {"20x20_victory", AchievementIDs::GAME_FINISHED},
      {"5x5_h_for_hero", AchievementIDs::WIN_ONE_MONSTER},
      {"5x5_star", AchievementIDs::WIN_TWO_MONSTER},
      {"5x5_twinkle", AchievementIDs::WIN_THREE_MONSTER},
  };

 private:
  static bool WriteFile();
};
