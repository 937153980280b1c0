/*
 * Lets the player pick one of two heroes and confirm the pick with a PlayEvent. Mouse clicks and
 * left or right presses both go through Choose, which marks the hero and reveals the next button;
 * Next then sends the choice. Each showing starts again with no pick, and _sent limits it to one
 * event.
 */
#include "app/gender_choice.h"

#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "presentation/audio/audio_event_manager.h"

void GenderChoice::Start() {
  View::Start();
  if (HeroView* boy = heroBoy.get(); boy != nullptr && boy->selectionButton) {
    boy->selectionButton->onClick.Connect([this] { SelectBoy(); });
  }
  if (HeroView* girl = heroGirl.get(); girl != nullptr && girl->selectionButton) {
    girl->selectionButton->onClick.Connect([this] { SelectGirl(); });
  }
  if (engine::Button* next = buttonNext.get()) next->onClick.Connect([this] { Next(); });
}

void GenderChoice::OnSetVisible(bool visible) {
  if (!visible) return;
  // Nothing is shown chosen, so nothing is: confirm does nothing until a hero is picked.
  _selected = nullptr;
  // These reset the rest of a showing: the choice may be sent again, the first update is skipped,
  // and the horizontal reader starts anew.
  _sent = false;
  _justEnabled = true;
  _horizontal = HorizontalPress();
  if (HeroView* boy = heroBoy.get()) boy->Select(false);
  if (HeroView* girl = heroGirl.get()) girl->Select(false);
  if (engine::Button* next = buttonNext.get()) next->gameObject().SetActive(false);
}

void GenderChoice::Choose(HeroView* hero) {
  if (hero == nullptr) return;
  _selected = hero;
  if (HeroView* boy = heroBoy.get()) boy->Select(boy == hero);
  // Comparing both views with the pick marks one and unmarks the other in the same pass, so two
  // heroes are not left selected.
  if (HeroView* girl = heroGirl.get()) girl->Select(girl == hero);
  if (engine::Button* next = buttonNext.get()) next->gameObject().SetActive(true);
}

void GenderChoice::SelectBoy() { Choose(heroBoy.get()); }
void GenderChoice::SelectGirl() { Choose(heroGirl.get()); }

void GenderChoice::Next() {
  HeroView* hero = _selected.get();
  // Confirm can arrive before any pick, or twice in a row; neither sends anything.
  if (hero == nullptr || _sent) return;
  _sent = true;
  AudioEventManager::PlayEvent(audioNext);
  // Only the two heroes can be picked, so one that is not the boy is the girl.
  Zarn::EventDispatcher::global.Send(PlayEvent(hero == heroBoy.get() ? Gender::Man : Gender::Woman));
}

void GenderChoice::Update() {
  // Read ahead of the early returns, so the reader is also called while the view is hidden and on
  // the skipped update.
  const int horizontal = _horizontal.Read();
  if (!IsVisible()) return;
  // The press that brought this view up may still count as started in its first update, so that
  // one is ignored.
  if (_justEnabled) {
    _justEnabled = false;
    return;
  }
  HeroView* boy = heroBoy.get();
  HeroView* girl = heroGirl.get();
  if (boy == nullptr || girl == nullptr) return;
  // Whichever hero stands further left answers to left, whatever the layout put where.
  const bool boyOnLeft = boy->transform().position().x <= girl->transform().position().x;
  HeroView* left = boyOnLeft ? boy : girl;
  HeroView* right = boyOnLeft ? girl : boy;
  if (horizontal < 0) Choose(left);
  if (horizontal > 0) Choose(right);
  if (ScreenInput::Started(InputAction::UI_OK)) Next();
}
