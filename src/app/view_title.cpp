/*
 * Links the sub-screens as child nodes in Start, then on each enable selects play and starts a
 * countdown during which the event system sends no navigation events. Update runs the countdown
 * and turns the events back on. The play label is rebuilt from _canContinue by Refresh, by a
 * language change and when the options close.
 */
#include "app/view_title.h"

#include "engine/localization.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"

void ViewTitle::Refresh(bool canContinue) {
  _canContinue = canContinue;
  RefreshText();
}

void ViewTitle::RefreshText() {
  if (textNewOrContinue != nullptr) {
    textNewOrContinue->SetText(engine::Localization::Translate(_canContinue ? "BTN_CONTINUE" : "BTN_START_GAME"));
  }
}

void ViewTitle::SelectEntry(int index) {
  if (Zarn::Menu* m = menu.get()) m->Select(index);
}

void ViewTitle::Start() {
  View::Start();
  if (TutorialView* tutorial = tutorialView.get()) AddChild(tutorial);
  if (OptionsView* options = optionsView.get()) AddChild(options);
  if (CreditsView* credits = creditsView.get()) AddChild(credits);
}

void ViewTitle::ChildFinished(INode* child) {
  // Without the null test, a null child would match an empty handle and select the wrong entry.
  if (child != nullptr && child == optionsView.get()) {
    // The language may have changed.
    RefreshText();
    SelectEntry(ENTRY_OPTIONS);
  } else if (child != nullptr && child == tutorialView.get()) {
    SelectEntry(ENTRY_TUTORIAL);
  } else if (child != nullptr && child == creditsView.get()) {
    SelectEntry(ENTRY_CREDITS);
  } else {
    SelectEntry(ENTRY_PLAY);
  }
}

void ViewTitle::OnEnable() {
  View::OnEnable();
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(false);
  SelectEntry(ENTRY_PLAY);
  // Needs a value above 0, since only the countdown in Update turns navigation events back on.
  _remainingTimeBeforeEnableInput = timeBeforeEnableInput;
  _languageConnection =
      engine::Localization::onLanguageChanged().Connect([this](const std::string&) { RefreshText(); });
}

void ViewTitle::OnDisable() {
  // The callback captures this, and every enable connects anew; without the cut, connections would
  // pile up.
  engine::Localization::onLanguageChanged().Disconnect(_languageConnection);
  View::OnDisable();
}

void ViewTitle::Update() {
  if (_remainingTimeBeforeEnableInput <= 0) return;
  _remainingTimeBeforeEnableInput -= engine::Time::deltaTime();
  // With 0.01 left, a frame of 0.016 gives -0.006 and events resume; the guard above then skips
  // later frames until the next enable.
  if (_remainingTimeBeforeEnableInput <= 0) {
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(true);
  }
}
