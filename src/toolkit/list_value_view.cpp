/*
 * Turns arrow clicks and sideways moves into the onPrevious and onNext signals, and displays what
 * its owner passes back through SetLabel and SetArrowsEnabled. It holds no index, so nothing
 * changes on screen unless a listener responds.
 */
#include "toolkit/list_value_view.h"

#include <string>

#include "engine/game_object.h"
#include "presentation/localized_text.h"

void ListValueView::Start() {
  ZarnSelectable::Start();
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::None;
  if (engine::Button* previous = previousArrow.get()) {
    previous->SetNavigation(none);
    previous->onClick.Connect([this] { ArrowClicked(false); });
  }
  if (engine::Button* next = nextArrow.get()) {
    next->SetNavigation(none);
    next->onClick.Connect([this] { ArrowClicked(true); });
  }
}

void ListValueView::ArrowClicked(bool next) {
  if (!IsInteractable()) return;
  if (next) {
    onNext.Invoke();
  } else {
    onPrevious.Invoke();
  }
  // Selected after the signal, so listeners run before the row takes the focus.
  Select();
}

void ListValueView::SetLabel(std::string_view textOrKey) {
  engine::UIText* text = label.get();
  if (text == nullptr) return;
  auto* translated = text->GetComponent<LocalizedText>();
  if (localize) {
    // The translating component is added on first need, so the label does not have to carry one
    // beforehand.
    if (translated == nullptr) translated = &text->gameObject().AddComponent<LocalizedText>();
    // An earlier plain text may have disabled the component.
    translated->SetEnabled(true);
    translated->SetKey(std::string(textOrKey));
    return;
  }
  // A plain text must not be overwritten by a translation on the next language change.
  if (translated != nullptr) translated->SetEnabled(false);
  text->SetText(textOrKey);
}

void ListValueView::SetArrowsEnabled(bool previousEnabled, bool nextEnabled) {
  if (engine::Button* previous = previousArrow.get()) {
    // Only the tint changes: a grey arrow still sends its signal when clicked, and the listener
    // has to refuse the move. Arrows whose graphic is not an image keep their colour.
    if (auto* image = dynamic_cast<engine::UIImage*>(previous->targetGraphic())) {
      image->SetColor(previousEnabled ? ARROW_ENABLED : ARROW_DISABLED);
    }
  }
  if (engine::Button* next = nextArrow.get()) {
    if (auto* image = dynamic_cast<engine::UIImage*>(next->targetGraphic())) {
      image->SetColor(nextEnabled ? ARROW_ENABLED : ARROW_DISABLED);
    }
  }
}

void ListValueView::OnMove(const engine::AxisEventData& eventData) {
  if (!IsInteractable()) return;
  switch (eventData.moveDir) {
    case engine::MoveDirection::Left:
      onPrevious.Invoke();
      break;
    case engine::MoveDirection::Right:
      onNext.Invoke();
      break;
    default:
      ZarnSelectable::OnMove(eventData);
      break;
  }
}
