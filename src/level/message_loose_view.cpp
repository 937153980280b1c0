#include "level/message_loose_view.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "toolkit/game_inputs.h"

void MessageLooseView::OnSetVisible(bool visible) {
  SetInteractable(visible);
  if (!visible) return;
  if (auto* inputs = Zarn::GameInputs::Get()) inputs->ClearInputs();
  // The keys choose (confirm retries, cancel leaves); nothing is selected, so a submit of the UI
  // never doubles them.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void MessageLooseView::Update() {
  if (!IsInteractable()) return;
  auto* inputs = Zarn::GameInputs::Get();
  if (inputs == nullptr) return;
  Zarn::MenuButton* retry = retryButton.get();
  Zarn::MenuButton* quit = quitButton.get();
  if (retry != nullptr && retry->gameObject().activeInHierarchy() && inputs->GetActionStart(InputAction::UI_OK)) {
    retry->Notify();
  } else if (quit != nullptr && quit->gameObject().activeInHierarchy() &&
             inputs->GetActionStart(InputAction::UI_CANCEL)) {
    quit->Notify();
  }
}
