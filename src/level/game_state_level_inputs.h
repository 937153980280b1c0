#pragma once
// What whoever starts a level hands to the level state.
#include <string>

#include "foundation/biome_id.h"

class Quest;

struct GameStateLevelInputs {
  std::string levelName;
  bool isLastLevel = false;
  BiomeID biome = BiomeID::Village;
  int levelIndex = -1;           // map waypoint the level was started from; -1 when started directly
  const Quest* quest = nullptr;  // the quest attached to the level, if any
  bool isAlreadyDone = false;    // the save already marked the level done when it was started

  GameStateLevelInputs() = default;
  GameStateLevelInputs(int levelIndex, std::string levelName, bool isLastLevel, BiomeID biome, const Quest* quest,
                       bool isAlreadyDone);

  bool IsQuest() const { return quest != nullptr; }
};
