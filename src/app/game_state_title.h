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

  ViewTitle* titleView = nullptr;
  TutorialView* tutorialView = nullptr;
  OptionsView* optionsView = nullptr;
  CreditsView* creditsView = nullptr;
  void DeclareInjections(Injector& in) override {
    in.Inject(titleView);
    in.Inject(tutorialView);
    in.Inject(optionsView);
    in.Inject(creditsView);
  }

  bool CanContinue() const;

  void Enter() override;
  void Exit() override;
  void Unload() override;
  void LateUpdate(float dt) override;

  void OnMenuButton(Zarn::MenuButtonEvent e);

 private:
  bool _mustExit = false;
};
