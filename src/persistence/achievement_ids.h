/*
 * Gives each achievement a string constant and gathers them all in one fixed array. The array
 * supplies the record for each identifier when the achievement state is cleared, so its order is
 * also the order in which the records are listed. The strings are what the achievements file
 * stores, so changing a value makes entries already written under the old one unrecognised when
 * loaded.
 */
#pragma once
// The game's achievements; each identifier's value is its own name.

struct AchievementIDs {
  static constexpr const char* FIRST_GRID = "FIRST_GRID";
  static constexpr const char* GAME_FINISHED = "GAME_FINISHED";
  // The three monster wins each come from one 5x5 level in LEVEL_ACHIEVEMENTS, not from a count of
  // monsters.
  static constexpr const char* WIN_ONE_MONSTER = "WIN_ONE_MONSTER";
  static constexpr const char* WIN_TWO_MONSTER = "WIN_TWO_MONSTER";
  static constexpr const char* WIN_THREE_MONSTER = "WIN_THREE_MONSTER";
  static constexpr const char* WIN_VILLAGE = "WIN_VILLAGE";
  static constexpr const char* WIN_PLAINS = "WIN_PLAINS";
  static constexpr const char* WIN_FOREST = "WIN_FOREST";
  static constexpr const char* WIN_SWAMP = "WIN_SWAMP";
  static constexpr const char* WIN_CAVE = "WIN_CAVE";
  static constexpr const char* WIN_DESERT = "WIN_DESERT";
  static constexpr const char* WIN_SEA = "WIN_SEA";
  static constexpr const char* WIN_MANGROVE = "WIN_MANGROVE";
  static constexpr const char* WIN_MOUNTAIN = "WIN_MOUNTAIN";
  // Granted when the levels quest_01 to quest_20 are all done.
  static constexpr const char* ALL_QUESTS = "ALL_QUESTS";
  static constexpr const char* MISTAKES = "MISTAKES";
  static constexpr const char* BROKE = "BROKE";
  // Spelt as the achievement services know it; the id is data, not prose.
  static constexpr const char* SAVY = "SAVY";
  static constexpr const char* FULL_INVENTORY = "FULL_INVENTORY";
  static constexpr const char* USE_POTION = "USE_POTION";
  static constexpr const char* USE_FIRE = "USE_FIRE";
  static constexpr const char* USE_ICE = "USE_ICE";
  static constexpr const char* USE_THUNDER = "USE_THUNDER";
  static constexpr const char* MAX_HEART = "MAX_HEART";
  static constexpr const char* BEATEN = "BEATEN";
  static constexpr const char* SCREEN_TUTO = "SCREEN_TUTO";

  // Must match the number of entries in ALL. Too many entries do not compile; too few leave null
  // pointers at the end, from which the records' id strings cannot be built.
  static constexpr int COUNT = 26;
  // In this order.
  static constexpr const char* ALL[COUNT] = {
      FIRST_GRID,
      GAME_FINISHED,
      WIN_ONE_MONSTER,
      WIN_TWO_MONSTER,
      WIN_THREE_MONSTER,
      WIN_VILLAGE,
      WIN_PLAINS,
      WIN_FOREST,
      WIN_SWAMP,
      WIN_CAVE,
      WIN_DESERT,
      WIN_SEA,
      WIN_MANGROVE,
      WIN_MOUNTAIN,
      ALL_QUESTS,
      MISTAKES,
      BROKE,
      SAVY,
      FULL_INVENTORY,
      USE_POTION,
      USE_FIRE,
      USE_ICE,
      USE_THUNDER,
      MAX_HEART,
      BEATEN,
      SCREEN_TUTO,
  };
};
