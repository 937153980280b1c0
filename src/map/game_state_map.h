#pragma once
// The map between levels. TODO(map): the world map; for now it lists the registered levels,
// picking one plays it, cancel returns to the title. It hears of victories even while a level runs.
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "game/game_state.h"

class MapLevelListView;

class GameStateMap : public GameState {
 public:
  explicit GameStateMap(Game* game);
  ~GameStateMap() override;

  engine::Handle<MapLevelListView> view;
  void DeclareInjections(Injector& in) override;

  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Unload() override;
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;

  void OnMenuButton(Zarn::MenuButtonEvent e);
  void OnPlayerWon(PlayerWonEvent e);
  bool hasWon() const { return _hasWon; }

 private:
  void StartLevel(int index);

  LoadState _loadState = LoadState::NotLoaded;
  bool _hasWon = false;
  bool _entered = false;
  int _choiceConnection = 0;
};
