#include "app/view_title.h"

#include "app/coming_soon_view.h"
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
  if (ComingSoonView* panel = comingSoonView.get()) AddChild(panel);
}

void ViewTitle::ShowComingSoon(Zarn::ButtonID entry) {
  ComingSoonView* panel = comingSoonView.get();
  if (panel == nullptr) return;
  switch (entry) {
    case Zarn::ButtonID::TUTORIAL:
      _comingSoonEntry = ENTRY_TUTORIAL;
      panel->Open("BTN_TUTORIAL");
      break;
    case Zarn::ButtonID::OPTIONS:
      _comingSoonEntry = ENTRY_OPTIONS;
      panel->Open("BTN_OPTIONS");
      break;
    case Zarn::ButtonID::CREDITS:
      _comingSoonEntry = ENTRY_CREDITS;
      panel->Open("BTN_CREDITS");
      break;
    default:
      break;
  }
}

void ViewTitle::ChildFinished(INode* child) {
  SelectEntry(child == comingSoonView.get() ? _comingSoonEntry : ENTRY_PLAY);
}

void ViewTitle::OnEnable() {
  View::OnEnable();
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(false);
  SelectEntry(ENTRY_PLAY);
  _remainingTimeBeforeEnableInput = timeBeforeEnableInput;
  _languageConnection =
      engine::Localization::onLanguageChanged().Connect([this](const std::string&) { RefreshText(); });
}

void ViewTitle::OnDisable() {
  engine::Localization::onLanguageChanged().Disconnect(_languageConnection);
  View::OnDisable();
}

void ViewTitle::Update() {
  if (_remainingTimeBeforeEnableInput <= 0) return;
  _remainingTimeBeforeEnableInput -= engine::Time::deltaTime();
  if (_remainingTimeBeforeEnableInput <= 0) {
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(true);
  }
}
