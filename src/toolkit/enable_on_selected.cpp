/*
 * Switches a graphic on and off with the notifier's selection events, connected while the
 * component is enabled.
 */
#include "toolkit/enable_on_selected.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"

namespace Zarn {

void EnableOnSelected::OnEnable() {
  _image = GetComponent<engine::Graphic>();
  SelectionNotifier* n = notifier.get();
  if (n == nullptr) return;
  _selected = n->onSelected.Connect([this](engine::GameObject&) { Apply(true); });
  _deselected = n->onDeselected.Connect([this](engine::GameObject&) { Apply(false); });
  engine::EventSystem* events = engine::EventSystem::current();
  // The object may have been selected before this connected, and no event would tell of it, so the
  // starting state comes from the event system.
  Apply(events != nullptr && events->currentSelectedGameObject() == &n->gameObject());
}

void EnableOnSelected::OnDisable() {
  if (SelectionNotifier* n = notifier.get()) {
    n->onSelected.Disconnect(_selected);
    n->onDeselected.Disconnect(_deselected);
  }
}

void EnableOnSelected::Apply(bool selected) {
  if (engine::Graphic* image = _image.get()) image->SetEnabled(selected);
}

}  // namespace Zarn
