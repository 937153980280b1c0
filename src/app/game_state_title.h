#pragma once
// The title screen: play (continue or new game) and quit. Play leads to the map when a game
// exists and to the intro otherwise.
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "game/game_state.h"

class ViewTitle;

class GameStateTitle : public GameState {
 public:
  static constexpr float EXIT_DELAY = 0.8f;

  explicit GameStateTitle(Game* game) : GameState(game, "Title") {}

  // TODO(menus): the options, tutorial and credits screens.
  ViewTitle* titleView = nullptr;
  void DeclareInjections(Injector& in) override { in.Inject(titleView); }

  bool CanContinue() const;

  void Enter() override;
  void Exit() override;
  void Unload() override;
  void LateUpdate(float dt) override;

  void OnMenuButton(Zarn::MenuButtonEvent e);

 private:
  bool _mustExit = false;
};
