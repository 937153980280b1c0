#pragma once
// The title menu: play (continue or new game), how to play, options, credits and quit, with the
// three screens it opens as child nodes. The play entry reads "continue" when a game exists and
// "start game" otherwise; keys and pad are ignored for a moment after it appears, so a key still
// held from the previous screen does not start a game. A closing screen hands the selection back
// to the entry that opened it.
#include "app/credits_view.h"
#include "app/options_view.h"
#include "app/tutorial_view.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"
#include "toolkit/menu.h"

class ViewTitle : public View {
 public:
  // Entry indices; a closing sub-screen selects the entry that opened it again.
  static constexpr int ENTRY_PLAY = 0;
  static constexpr int ENTRY_TUTORIAL = 1;
  static constexpr int ENTRY_OPTIONS = 2;
  static constexpr int ENTRY_CREDITS = 3;
  static constexpr int ENTRY_QUIT = 4;

  engine::UIText* textNewOrContinue = nullptr;
  engine::Handle<Zarn::Menu> menu;
  engine::Handle<TutorialView> tutorialView;
  engine::Handle<OptionsView> optionsView;
  engine::Handle<CreditsView> creditsView;
  float timeBeforeEnableInput = 2.6f;

  void Refresh(bool canContinue);
  void SelectEntry(int index);
  bool canContinue() const { return _canContinue; }
  void ChildFinished(INode* child) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RefreshText();

  float _remainingTimeBeforeEnableInput = 0;
  bool _canContinue = false;
  int _languageConnection = 0;
};
