/*
 * Collects the selectable entries below the menu's object, links each to its neighbours for
 * directional navigation and sends a sound event when the selection moves. Selections made by code
 * go through SelectItem, which silences that event. The MenuNavigation functions do similar
 * linking for a plain list of buttons, but skip those that cannot be used.
 */
#include "toolkit/menu.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "foundation/event_dispatcher.h"

namespace Zarn {

void Menu::Start() {
  _started = true;
  std::vector<IZarnSelectable*> entries;
  gameObject().GetComponentsInChildren<IZarnSelectable>(entries);
  _controls.clear();
  // One handle is stored per entry, even when it is null, so an index means the same in `entries`
  // and `_controls`.
  for (IZarnSelectable* entry : entries) _controls.emplace_back(entry->GetSelectable());
  const int n = count();
  for (int i = 0; i < n; ++i) {
    engine::Selectable* control = this->control(i);
    if (control == nullptr) continue;
    engine::Navigation nav = engine::Navigation::DefaultNavigation();
    nav.mode = engine::Navigation::Mode::Explicit;
    // Without looping, the first entry has no previous neighbour and the last has no next one.
    engine::Selectable* previous = i > 0 || loop ? this->control(GetPrevIndex(i, n)) : nullptr;
    engine::Selectable* next = i < n - 1 || loop ? this->control(GetNextIndex(i, n)) : nullptr;
    if (vertical) {
      nav.selectOnUp = previous;
      nav.selectOnDown = next;
    } else {
      nav.selectOnLeft = previous;
      nav.selectOnRight = next;
    }
    control->SetNavigation(nav);
    entries[static_cast<size_t>(i)]->SetSelectionChangeHandler(
        [this](bool isSelected, engine::Transform& tr) { SelectionChanged(isSelected, tr); });
  }
  // Comes last because SelectItem needs the filled list; it applies the index that Select stored
  // before the start.
  SelectItem(_indexOnStart);
}

void Menu::OnDestroy() {
  for (const engine::Handle<engine::Selectable>& control : _controls) {
    // The handlers capture this menu, so they are emptied in case a control outlives it.
    if (auto* entry = dynamic_cast<IZarnSelectable*>(control.get())) entry->SetSelectionChangeHandler({});
  }
}

void Menu::Select(int index) {
  if (_started) {
    SelectItem(index);
  } else {
    // There are no controls to select yet, so the index waits for Start; the last call wins.
    _indexOnStart = index;
  }
}

void Menu::SelectItem(int index) {
  // Raised while the entry is being selected, so a SelectionChanged call made during that time
  // sends no sound. An index outside the list selects nothing.
  _noNavigationAudio = true;
  if (index >= 0 && index < count()) {
    if (engine::Selectable* entry = control(index)) entry->Select();
  }
  _noNavigationAudio = false;
}

int Menu::selectedIndex() const {
  for (int i = 0; i < count(); ++i) {
    engine::Selectable* entry = control(i);
    if (entry != nullptr && entry->isSelected()) return i;
  }
  // No entry has the selection.
  return -1;
}

void Menu::SelectionChanged(bool isSelected, engine::Transform&) {
  if (isSelected && !_noNavigationAudio) EventDispatcher::global.Send(MenuNavigationEvent(navigationAudio));
}

namespace {

engine::Selectable* Step(const std::vector<engine::Selectable*>& buttons, int startIndex, int direction) {
  const int n = static_cast<int>(buttons.size());
  if (n == 0) return nullptr;
  // Stops before n, so the search never returns the starting button itself; if no other is usable
  // the result is null.
  for (int step = 1; step < n; ++step) {
    // The second modulo brings negative values back into range: from 0 with direction -1 and n =
    // 4, -1 % 4 is -1, plus 4 is 3.
    int i = ((startIndex + direction * step) % n + n) % n;
    engine::Selectable* b = buttons[static_cast<size_t>(i)];
    if (b != nullptr && b->IsInteractable()) return b;
  }
  return nullptr;
}

// The links reflect which buttons are interactable at the time of the call, so they need
// rebuilding when that changes. A button that is not interactable still receives its own links.
void Loop(const std::vector<engine::Selectable*>& buttons, bool vertical) {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    engine::Selectable* b = buttons[static_cast<size_t>(i)];
    if (b == nullptr) continue;
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::Explicit;
    engine::Selectable* previous = MenuNavigation::GetPreviousInteractable(buttons, i);
    engine::Selectable* next = MenuNavigation::GetNextInteractable(buttons, i);
    (vertical ? nav.selectOnUp : nav.selectOnLeft) = previous;
    (vertical ? nav.selectOnDown : nav.selectOnRight) = next;
    b->SetNavigation(nav);
  }
}

}  // namespace

engine::Selectable* MenuNavigation::GetPreviousInteractable(const std::vector<engine::Selectable*>& buttons,
                                                            int startIndex) {
  return Step(buttons, startIndex, -1);
}

engine::Selectable* MenuNavigation::GetNextInteractable(const std::vector<engine::Selectable*>& buttons,
                                                        int startIndex) {
  return Step(buttons, startIndex, +1);
}

void MenuNavigation::LoopVertical(const std::vector<engine::Selectable*>& buttons) { Loop(buttons, true); }
void MenuNavigation::LoopHorizontal(const std::vector<engine::Selectable*>& buttons) { Loop(buttons, false); }

}  // namespace Zarn
