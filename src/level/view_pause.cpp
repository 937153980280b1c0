/*
 * Keeps the menu's selection and input in step with its visibility: opening selects the resume
 * entry, closing the guide selects the guide's entry. The cancel key goes out as an event, so
 * whoever handles RESUME does the closing.
 */
#include "level/view_pause.h"

#include "engine/localization.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "toolkit/game_inputs.h"

void ViewPause::SetMusicMuted(bool muted) {
  if (engine::UIText* label = musicLabel.get()) {
    label->SetText(engine::Localization::Translate(muted ? "BTN_MUSIC_OFF" : "BTN_MUSIC_ON"));
  }
}

void ViewPause::ShowTutorial() {
  if (View* tutorial = tutorialView.get()) tutorial->SetVisible(true);
}

void ViewPause::ChildFinished(INode* child) {
  // Other children may finish too; only the guide moves the selection.
  if (child == nullptr || child != tutorialView.get()) return;
  if (Zarn::Menu* m = menu.get()) m->Select(ENTRY_TUTORIAL);
}

void ViewPause::OnSetVisible(bool visible) {
  SetInteractable(visible);
  if (visible) {
    if (Zarn::Menu* m = menu.get()) m->Select(ENTRY_RESUME);
  }
  // The key that opened or closed the menu must not act again on what is under it.
  if (auto* inputs = Zarn::GameInputs::Get()) inputs->ClearInputs();
}

void ViewPause::Update() {
  // OnSetVisible ties this to visibility, so cancel sends nothing while hidden.
  if (!IsInteractable()) return;
  auto* inputs = Zarn::GameInputs::Get();
  if (inputs != nullptr && inputs->GetActionStart(InputAction::UI_CANCEL)) {
    Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::RESUME));
  }
}
