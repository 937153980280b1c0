#pragma once
// The ending, after the last level of the map; the player returns to the map from it.
#include "foundation/game_events.h"
#include "game/game_state.h"

class GameStateEnding : public GameState {
 public:
  explicit GameStateEnding(Game* game) : GameState(game, "Ending") {}

  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override { return _loaded ? LoadState::Loaded : LoadState::NotLoaded; }
  void Unload() override;
  void Enter() override;
  void Exit() override;

  void EndingFinished(EndingFinishedEvent e);

 private:
  bool _loaded = false;
};
