/*
 * Passes selection changes on to a handler after the engine's own handling has run. A control
 * without a handler is fine: the empty function is tested first, since calling it would throw.
 */
#include "toolkit/zarn_selectable.h"

namespace Zarn {

void ZarnSelectable::OnSelect(const engine::BaseEventData& eventData) {
  engine::Selectable::OnSelect(eventData);
  if (_selectionChangedHandler) _selectionChangedHandler(true, transform());
}

void ZarnSelectable::OnDeselect(const engine::BaseEventData& eventData) {
  engine::Selectable::OnDeselect(eventData);
  if (_selectionChangedHandler) _selectionChangedHandler(false, transform());
}

void ZarnSelectable::OnPointerEnter(const engine::PointerEventData& eventData) {
  engine::Selectable::OnPointerEnter(eventData);
  if (SelectOnHover) Select();
}

}  // namespace Zarn
