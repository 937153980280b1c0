/*
 * Switches from the story screen to the hero choice. The page set's onClosed signal and a cancel
 * press both lead to ShowHeroChoice, which therefore has to bear being called twice.
 */
#include "app/view_intro.h"

#include "app/screen_input.h"

engine::GameObject* ViewIntro::StoryScreen() const {
  PageNavigation* pages = story.get();
  return pages != nullptr ? pages->gameObject().parent() : nullptr;
}

void ViewIntro::Start() {
  View::Start();
  if (PageNavigation* pages = story.get()) pages->onClosed.Connect([this] { ShowHeroChoice(); });
}

void ViewIntro::OnEnable() {
  if (engine::GameObject* screen = StoryScreen()) screen->SetActive(true);
  if (GenderChoice* choice = genderChoice.get()) choice->SetVisible(false);
  // Without a story the choice comes at once.
  if (StoryScreen() == nullptr) ShowHeroChoice();
}

void ViewIntro::ShowHeroChoice() {
  if (engine::GameObject* screen = StoryScreen()) screen->SetActive(false);
  GenderChoice* choice = genderChoice.get();
  // Once the choice is up, a repeated call must not clear the inputs again under the player.
  if (choice == nullptr || choice->IsVisible()) return;
  ScreenInput::ClearInputs();
  choice->SetVisible(true);
}

void ViewIntro::Update() {
  engine::GameObject* screen = StoryScreen();
  // The activeSelf test limits cancel to the time the story is on screen.
  if (screen != nullptr && screen->activeSelf() && ScreenInput::Started(InputAction::UI_CANCEL)) ShowHeroChoice();
}
