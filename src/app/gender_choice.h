#pragma once
// The hero choice: the boy and the girl side by side. Left and right (arrows, stick, d-pad) pick
// the hero standing on that side, a click or tap picks a hero; once one is picked the next button
// appears, and confirm (or that button) starts the game with that hero by sending PlayEvent.
#include <string>

#include "app/hero_view.h"
#include "app/screen_input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "presentation/view.h"

class GenderChoice : public View {
 public:
  engine::Handle<HeroView> heroBoy;
  engine::Handle<HeroView> heroGirl;
  engine::Handle<engine::Button> buttonNext;
  // The sound event of the confirmation.
  std::string audioNext = "UI_SUBMIT";

  void SelectBoy();
  void SelectGirl();
  // Nothing without a chosen hero; otherwise plays audioNext and sends PlayEvent, once.
  void Next();
  HeroView* selected() const { return _selected.get(); }
  // Each time the screen appears: nothing chosen and the next button hidden.
  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Choose(HeroView* hero);

  engine::Handle<HeroView> _selected;
  bool _sent = false;
  // The press that showed the choice must not also act on it.
  bool _justEnabled = false;
  HorizontalPress _horizontal;
};
