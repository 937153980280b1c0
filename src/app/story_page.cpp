/*
 * Each update polls confirm and outside taps, and the first one seen ends the page.
 */
#include "app/story_page.h"

#include "app/screen_input.h"
#include "engine/game_object.h"

void StoryPage::Enable() {
  gameObject().SetActive(true);
  _interactable = true;
  _justEnabled = true;
}

void StoryPage::Disable() {
  gameObject().SetActive(false);
  _interactable = false;
}

void StoryPage::Update() {
  if (!_interactable) return;
  if (_justEnabled) {
    _justEnabled = false;
    return;
  }
  if (ScreenInput::Started(InputAction::UI_OK) || ScreenInput::PointerPressOutsideControls()) {
    // Cleared before the call, so nothing ChildFinished does to this page is overwritten
    // afterwards.
    _interactable = false;
    if (INode* parent = _parent.get()) parent->ChildFinished(this);
  }
}
