#pragma once
// The quest in progress, shared through Game::models: the map puts it here when the hero takes
// it, the level reads and fails it, and the map hands out the reward (or not) on the way back.
class Quest;

class QuestStateModel {
 public:
  const Quest* currentQuest = nullptr;
  bool hasFailed = false;
  bool IsAlreadyDone = false;  // the level was done before the quest was offered

  void Reset(const Quest* quest, bool alreadyDone) {
    currentQuest = quest;
    hasFailed = false;
    IsAlreadyDone = alreadyDone;
  }
  void Clear() { Reset(nullptr, false); }
};
