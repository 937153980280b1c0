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
  if (index < 0 || index >= static_cast<int>(entries.size()) || entries[static_cast<size_t>(index)] == nullptr) return;
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    events->SetSelectedGameObject(&entries[static_cast<size_t>(index)]->gameObject());
  }
}

void ViewTitle::OnEnable() {
  View::OnEnable();
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(false);
  SelectEntry(0);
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
