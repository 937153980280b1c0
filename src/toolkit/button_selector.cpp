/*
 * Keeps a highlight object on whatever is selected. The first class listens to its notifiers while
 * enabled, remembers the selected object and lets Refresh place or hide the highlight; the second
 * remembers nothing and acts directly on each call.
 */
#include "toolkit/button_selector.h"

#include "engine/game_object.h"

namespace Zarn {

namespace {

// Switches the children and not the object itself, so the selector can hide its highlight and
// still react to the next selection.
void SetChildrenActive(engine::GameObject& object, bool active) {
  for (int i = 0; i < object.childCount(); ++i) object.child(i)->SetActive(active);
}

}  // namespace

void ButtonSelector::OnEnable() {
  _subscriptions.clear();
  for (const engine::Handle<SelectionNotifier>& handle : notifiers) {
    SelectionNotifier* notifier = handle.get();
    if (notifier == nullptr) continue;
    Subscription s;
    // The handle is kept with both connection ids so that OnDisable can disconnect from this very
    // notifier, or skip it if it is gone.
    s.notifier = handle;
    s.selected = notifier->onSelected.Connect([this](engine::GameObject& go) { SelectItem(go); });
    s.deselected = notifier->onDeselected.Connect([this](engine::GameObject& go) { DeselectItem(go); });
    _subscriptions.push_back(s);
  }
}

void ButtonSelector::OnDisable() {
  for (const Subscription& s : _subscriptions) {
    if (SelectionNotifier* notifier = s.notifier.get()) {
      notifier->onSelected.Disconnect(s.selected);
      notifier->onDeselected.Disconnect(s.deselected);
    }
  }
  _subscriptions.clear();
}

void ButtonSelector::SelectItem(engine::GameObject& go) {
  _selectedObject = &go;
  Refresh();
}

void ButtonSelector::DeselectItem(engine::GameObject& go) {
  // If B is selected before A reports its deselection, A's late call must not clear B.
  if (_selectedObject.get() == &go) _selectedObject = nullptr;
  Refresh();
}

void ButtonSelector::Refresh() {
  engine::GameObject* selected = _selectedObject.get();
  if (selected == nullptr) {
    SetChildrenActive(gameObject(), false);
    return;
  }
  SetChildrenActive(gameObject(), true);
  engine::GameObject* previousParent = gameObject().parent();
  // Local zero under the selected object puts the highlight on that object's origin. Only after
  // that may it go back to its previous parent.
  gameObject().SetParent(selected, false);
  transform().SetLocalPosition({0, 0, 0});
  if (!parentToButton) gameObject().SetParent(previousParent, true);
  if (placement == Placement::LastSibling) {
    gameObject().SetAsLastSibling();
  } else {
    gameObject().SetAsFirstSibling();
  }
}

void MenuButtonSelector::OnMenuButtonSelected(engine::Transform& tr) {
  SetChildrenActive(gameObject(), true);
  transform().SetPosition(tr.position());
  if (parentToButton) gameObject().SetParent(&tr.gameObject(), true);
  if (placement == Placement::LastSibling) {
    gameObject().SetAsLastSibling();
  } else {
    gameObject().SetAsFirstSibling();
  }
}

void MenuButtonSelector::OnMenuButtonUnselected() { SetChildrenActive(gameObject(), false); }

}  // namespace Zarn
