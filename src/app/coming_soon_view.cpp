/*
 * Opens a panel under a given heading and closes it again, reporting to the parent node. Open sets
 * the text before the panel appears and selects the back button after. Both Open and Close drop
 * pending input, so one press cannot act on two screens.
 */
#include "app/coming_soon_view.h"

#include "game/game.h"

namespace {
// Null until the game and its input manager exist; callers check before use.
Zarn::IInputManager<InputAction>* Inputs() {
  Game* game = Game::Get();
  return game != nullptr ? game->inputs.get() : nullptr;
}
}  // namespace

void ComingSoonView::Open(const std::string& headingKey) {
  if (LocalizedText* text = heading.get()) text->SetKey(headingKey);
  SetVisible(true);
  if (engine::Selectable* back = backButton.get()) back->Select();
  // The press that opened the panel must not also close it.
  if (Zarn::IInputManager<InputAction>* inputs = Inputs()) inputs->ClearInputs();
}

void ComingSoonView::Close() {
  if (!IsVisible()) return;
  SetVisible(false);
  if (Zarn::IInputManager<InputAction>* inputs = Inputs()) inputs->ClearInputs();
  if (INode* p = parent()) p->ChildFinished(this);
}

void ComingSoonView::Update() {
  if (!IsVisible()) return;
  Zarn::IInputManager<InputAction>* inputs = Inputs();
  if (inputs != nullptr && inputs->GetActionStart(InputAction::UI_CANCEL)) Close();
}
