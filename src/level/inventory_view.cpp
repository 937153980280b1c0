/*
 * Runs the pop-up between a data source and a handler, both given by Init. Each Update asks the
 * event system which place is selected, rewrites the texts when that differs from what was last
 * shown, then turns key presses into a use, a close or a first selection. Clicks and keys both end
 * in UseSlot, which checks the item again before telling the handler. Closing is also left to the
 * handler, as index -1.
 */
#include "level/inventory_view.h"

#include "engine/game_object.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"
#include "presentation/audio/audio_event_manager.h"
#include "toolkit/game_inputs.h"

void InventoryView::Awake() {
  View::Awake();
  CollectSlots();
  // Kept before RefreshTexts first recolours the band, as this is the only record of its usable
  // colour.
  if (engine::UIText* band = textBandUse.get()) _textBandUseEnabledColor = band->color();
}

void InventoryView::Start() {
  View::Start();
  CollectSlots();
}

// Once slots are found, later calls return at once, so Awake, Start and Init can each call it,
// whichever comes first.
void InventoryView::CollectSlots() {
  engine::GameObject* root = slotsRoot.get();
  if (root == nullptr || !_slots.empty()) return;
  for (int i = 0; i < root->childCount(); ++i) {
    auto* button = root->child(i)->GetComponent<InventoryButton>();
    // A child without a button still takes an entry, so that slot indices stay equal to child
    // indices.
    _slots.emplace_back(button);
    if (button == nullptr) continue;
    button->onClicked = [this, i](InventoryButton&) {
      if (IsInteractable()) UseSlot(i);
    };
  }
}

InventoryButton* InventoryView::slot(int index) const {
  return index >= 0 && index < slotCount() ? _slots[static_cast<size_t>(index)].get() : nullptr;
}

void InventoryView::Init(IInventoryViewDataSource* dataSource, IInventoryViewHandler* handler) {
  CollectSlots();
  _dataSource = dataSource;
  _handler = handler;
  const int n = slotCount();
  for (int i = 0; i < n; ++i) {
    InventoryButton* button = slot(i);
    if (button == nullptr) continue;
    engine::SpritePtr sprite = dataSource != nullptr ? dataSource->GetItemSprite(i) : nullptr;
    // The sprite test comes first: it skips empty places and also guards against a null data
    // source.
    button->SetItem(sprite, sprite != nullptr && dataSource->CanItemBeUsed(i));
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::Explicit;
    // Adding n keeps the left index from going negative: with 4 places, place 0 links left to (0 +
    // 4 - 1) % 4 = 3, and place 3 links right to 0.
    nav.selectOnLeft = slot((i + n - 1) % n);
    nav.selectOnRight = slot((i + 1) % n);
    button->SetNavigation(nav);
  }
  if (InventoryButton* first = slot(0)) {
    SelectSlot(0);
    (void)first;
  } else {
    engine::Log::Error("Missing button component");
  }
  // No selection is ever -2 (none is -1), so the texts are rewritten even if the same place is
  // selected as before.
  _shownSlot = -2;
  RefreshTexts(SelectedSlot());
}

int InventoryView::SelectedSlot() const {
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
  if (selected == nullptr) return -1;
  for (int i = 0; i < slotCount(); ++i) {
    if (InventoryButton* b = slot(i); b != nullptr && &b->gameObject() == selected) return i;
  }
  return -1;
}

void InventoryView::SelectSlot(int index) {
  if (InventoryButton* b = slot(index)) {
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(&b->gameObject());
  }
}

void InventoryView::RefreshTexts(int selected) {
  if (selected == _shownSlot) return;
  _shownSlot = selected;
  if (InventoryButtonSelector* s = selector.get())
    s->MoveTo(slot(selected) != nullptr ? &slot(selected)->gameObject() : nullptr);
  const bool hasItems = _dataSource != nullptr && _dataSource->GetItemCount() > 0;
  _useEnabled = false;
  _shownName = engine::Localization::Translate("inventory_empty");
  // An empty place among carried items gets the name only; the longer text is for an inventory
  // with nothing in it.
  _shownDescription = hasItems ? "" : engine::Localization::Translate("inventory_empty_desc");
  const InventoryButton* button = slot(selected);
  if (button != nullptr && button->HasItem() && _dataSource != nullptr) {
    _dataSource->GetItemTexts(selected, _shownName, _shownDescription);
    if (_dataSource->CanItemBeUsed(selected)) {
      _useEnabled = true;
    } else {
      // The refusal replaces the description, while the item's name stays.
      _shownDescription = _dataSource->GetRefusalText(selected);
    }
  }
  if (engine::UIText* t = nameText.get()) t->SetText(_shownName);
  if (engine::UIText* t = descriptionText.get()) t->SetText(_shownDescription);
  if (engine::UIText* band = textBandUse.get())
    band->SetColor(_useEnabled ? _textBandUseEnabledColor : textBandUseDisabledColor);
}

void InventoryView::OnSetVisible(bool visible) {
  SetInteractable(visible);
  // The press that opened or closed the pop-up must not act again on what is under it.
  if (auto* inputs = Zarn::GameInputs::Get()) inputs->ClearInputs();
  // Makes Update drop the first frame of input after opening.
  _skipInput = visible;
  if (!visible) {
    _shownSlot = -2;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
      // The selection is cleared only if it is one of these slots; one held elsewhere in the
      // interface is left alone.
      if (SelectedSlot() >= 0) events->SetSelectedGameObject(nullptr);
    }
  }
}

void InventoryView::UseSlot(int index) {
  const InventoryButton* button = slot(index);
  if (button == nullptr || !button->HasItem() || _dataSource == nullptr || !_dataSource->CanItemBeUsed(index)) {
    AudioEventManager::PlayEvent(cannotUseSound);
    return;
  }
  if (_handler != nullptr) _handler->UseItem(index);
}

void InventoryView::UseCurrent() {
  if (IsInteractable()) UseSlot(SelectedSlot());
}

void InventoryView::Close() {
  if (IsInteractable() && _handler != nullptr) _handler->UseItem(-1);
}

void InventoryView::Update() {
  if (!IsVisible()) return;
  const int selected = SelectedSlot();
  // Done before the interactable check, so the highlight and texts follow the selection even while
  // input is blocked.
  RefreshTexts(selected);
  if (!IsInteractable()) return;
  if (_skipInput) {
    _skipInput = false;
    return;
  }
  auto* inputs = Zarn::GameInputs::Get();
  if (inputs == nullptr) return;
  if (inputs->GetActionStart(InputAction::UI_CANCEL) || inputs->GetActionStart(InputAction::INVENTORY)) {
    if (_handler != nullptr) _handler->UseItem(-1);
    return;
  }
  const bool confirm = inputs->GetActionStart(InputAction::GRID_FILL) || inputs->GetActionStart(InputAction::UI_OK);
  // With a place selected, only confirm matters here; moving is left to the links set in Init.
  if (selected >= 0) {
    if (confirm) UseSlot(selected);
    return;
  }
  const bool move = inputs->GetActionStart(InputAction::LEFT) || inputs->GetActionStart(InputAction::RIGHT) ||
                    inputs->GetActionStart(InputAction::UP) || inputs->GetActionStart(InputAction::DOWN);
  // With nothing selected, confirm only selects the first place; a second press is needed to use
  // its item.
  if (confirm || move) SelectSlot(0);
}
