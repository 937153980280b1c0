#pragma once
// The intro: the player chooses the hero, which starts a new game.
#include <memory>

#include "engine/scene.h"
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "game/game_state.h"

class ViewIntro;

class GameStateIntro : public GameState {
 public:
  explicit GameStateIntro(Game* game) : GameState(game, "Intro") {}

  // A handle: the view belongs to the Intro scene, which is unloaded and may go first.
  engine::Handle<ViewIntro> view;
  void DeclareInjections(Injector& in) override;

  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override;
  void Enter() override;
  void Exit() override;
  void Unload() override;

  // The hero is chosen: a new game with the starting gold, saved at once.
  void Play(PlayEvent e);

 private:
  std::shared_ptr<engine::AsyncOperation> _loadOp;
};
