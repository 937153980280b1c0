#pragma once
// The title screen: play (continue or new game), how to play, options, credits and quit. Play
// leads to the map when a game exists and to the intro otherwise.
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "game/game_state.h"

class ViewTitle;
class TutorialView;
class OptionsView;
class CreditsView;

class GameStateTitle : public GameState {
 public:
  static constexpr float EXIT_DELAY = 0.8f;

  explicit GameStateTitle(Game* game) : GameState(game, "Title") {}

  engine::Handle<ViewTitle> titleView;
  engine::Handle<TutorialView> tutorialView;
  engine::Handle<OptionsView> optionsView;
  engine::Handle<CreditsView> creditsView;
  void DeclareInjections(Injector& in) override;

  bool CanContinue() const;

  void Enter() override;
  void Exit() override;
  void Unload() override;
  void LateUpdate(float dt) override;

  void OnMenuButton(Zarn::MenuButtonEvent e);

 private:
  bool _mustExit = false;
};
