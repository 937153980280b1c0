/*
 * Handles a click in two steps: it asks the enclosing groups whether clicks count, then sends the
 * bus event before raising the two signals.
 */
#include "toolkit/unselectable_button.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/event_dispatcher.h"

namespace Zarn {

void UnselectableButton::OnPointerClick(const engine::PointerEventData&) {
  for (const engine::GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    const engine::CanvasGroup* group = o->GetComponent<engine::CanvasGroup>();
    // Disabled groups are skipped; the first active one decides, and with none the click counts.
    if (group == nullptr || !group->isActiveAndEnabled()) continue;
    if (!group->interactable()) return;
    break;
  }
  if (buttonID != ButtonID::NONE) EventDispatcher::global.Send(MenuButtonEvent(buttonID));
  onClick.Invoke();
  onClickEvent.Invoke();
}

}  // namespace Zarn
