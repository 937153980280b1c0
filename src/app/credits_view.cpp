/*
 * Shows and hides one screen with a single way out: the back button and the cancel action both end
 * in Close, which hides the view and then tells the parent. Input is cleared on every change of
 * visibility.
 */
#include "app/credits_view.h"

#include "app/screen_input.h"
#include "presentation/audio/audio_event_manager.h"

void CreditsView::Start() {
  View::Start();
  if (engine::Button* back = backButton.get()) back->onClick.Connect([this] { Close(); });
}

void CreditsView::OnSetVisible(bool visible) {
  if (visible) {
    if (engine::Button* back = backButton.get()) back->Select();
  }
  // The press that opened or closed the screen must not act again.
  ScreenInput::ClearInputs();
}

void CreditsView::Close() {
  if (!IsVisible()) return;
  SetVisible(false);
  if (INode* p = parent()) p->ChildFinished(this);
}

void CreditsView::Update() {
  if (!IsVisible() || !ScreenInput::Started(InputAction::UI_CANCEL)) return;
  AudioEventManager::PlayEvent("UI_CANCEL");
  Close();
}
