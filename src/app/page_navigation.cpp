/*
 * Treats the child objects as pages and shows one by activating it and deactivating the rest.
 * Update turns a tap, a direction or confirm into Next or Previous, which go through SetPage,
 * where the index is clamped and onPageChanged raised. OnEnable calls ShowPage directly, so the
 * return to page 0 raises nothing.
 */
#include "app/page_navigation.h"

#include <algorithm>

#include "engine/screen.h"
#include "presentation/audio/audio_event_manager.h"

void PageNavigation::OnEnable() {
  _pages.clear();
  engine::GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) _pages.emplace_back(self.child(i));
  _justEnabled = true;
  _horizontal = HorizontalPress();
  ShowPage(0);
}

void PageNavigation::ShowPage(int index) {
  _currentPageIndex = index;
  for (size_t i = 0; i < _pages.size(); ++i) {
    if (engine::GameObject* page = _pages[i].get()) page->SetActive(static_cast<int>(i) == index);
  }
}

void PageNavigation::SetPage(int index) {
  if (_pages.empty()) return;
  const int clamped = std::clamp(index, 0, pageCount() - 1);
  const bool changed = clamped != _currentPageIndex;
  ShowPage(clamped);
  if (changed) onPageChanged.Invoke(clamped);
}

void PageNavigation::Next() {
  if (_currentPageIndex + 1 < pageCount()) {
    if (pageSound != nullptr && pageSound[0] != '\0') AudioEventManager::PlayEvent(pageSound);
    SetPage(_currentPageIndex + 1);
    return;
  }
  if (!closeOnLastPage) return;
  // Without a parent nothing is hidden, but onClosed is still raised.
  if (engine::GameObject* parent = gameObject().parent()) parent->SetActive(false);
  onClosed.Invoke();
}

void PageNavigation::Previous() {
  if (_currentPageIndex == 0) return;
  if (pageSound != nullptr && pageSound[0] != '\0') AudioEventManager::PlayEvent(pageSound);
  SetPage(_currentPageIndex - 1);
}

void PageNavigation::Update() {
  // Read before the early return, so a direction held while opening is remembered and does not
  // count as new in the next update.
  const int horizontal = _horizontal.Read();
  if (_justEnabled) {
    _justEnabled = false;
    return;
  }
  engine::Vec2 tap;
  if (ScreenInput::PointerPressOutsideControls(tap)) {
    if (tap.x < 0.5f * static_cast<float>(engine::Screen::width())) {
      Previous();
    } else {
      Next();
    }
    return;
  }
  if (horizontal < 0) {
    Previous();
  } else if (horizontal > 0 || (advanceOnConfirm && ScreenInput::Started(InputAction::UI_OK))) {
    Next();
  }
}
