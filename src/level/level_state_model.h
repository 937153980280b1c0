#pragma once
// What the level shares with its views while it is entered (registered in Game::models): the
// gold announced at victory.
class LevelStateModel {
 public:
  int rewardGold = 0;
};
