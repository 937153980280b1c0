/*
 * Rebuilds a two-column grid of level buttons under the list root and turns clicks into level
 * indices. Each rebuild destroys the previous buttons first, then creates new ones in the order of
 * the given names, then links them for keys and pad once they exist. The index sent on a click is
 * the position in the names last passed in, so the listener must read it against that same list.
 */
#include "map/map_level_list_view.h"

#include "content/level_display_name.h"
#include "engine/ui/event_system.h"
#include "toolkit/ui_builder.h"

namespace {
std::string EntryLabel(const std::string& levelName) {
  std::string size = LevelSizeText(levelName);
  std::string name = LevelDisplayName(levelName);
  return size.empty() ? name : name + "  (" + size + ")";
}
}  // namespace

void MapLevelListView::Show(const std::vector<std::string>& levelNames, const std::vector<bool>& done) {
  if (listRoot == nullptr) return;
  for (auto& entry : _entries) {
    if (engine::Button* button = entry.get()) engine::DestroyImmediate(&button->gameObject());
  }
  _entries.clear();
  constexpr int kColumns = 2;
  constexpr float kWidth = 620, kHeight = 76, kGapX = 40, kGapY = 18;
  for (size_t i = 0; i < levelNames.size(); ++i) {
    int column = static_cast<int>(i) % kColumns;
    int row = static_cast<int>(i) / kColumns;
    // Centres the two columns on the anchor: with 620 wide and a gap of 40, column 0 lands at -330
    // and column 1 at 330. Rows step down by 94.
    float x = (static_cast<float>(column) - 0.5f) * (kWidth + kGapX);
    float y = -static_cast<float>(row) * (kHeight + kGapY);
    // `done` may be shorter than the names; entries past its end count as not done.
    bool isDone = i < done.size() && done[i];
    std::string label = (isDone ? "\u2713 " : "") + EntryLabel(levelNames[i]);
    auto& button = ui::AddMenuButton(*listRoot, "Level " + levelNames[i],
                                     ui::RectSpec::At({0.5f, 1}, {x, y - kHeight / 2}, {kWidth, kHeight}), label,
                                     Zarn::ButtonID::NONE);
    // Captured by value, as the handler runs long after the loop has ended.
    int index = static_cast<int>(i);
    button.onClick.Connect([this, index] { onLevelChosen.Invoke(index); });
    _entries.emplace_back(&button);
  }
  // Keys and pad move through the list as it reads: across, then down.
  for (size_t i = 0; i < _entries.size(); ++i) {
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::Explicit;
    auto at = [&](long long j) -> engine::Button* {
      return j >= 0 && j < static_cast<long long>(_entries.size()) ? _entries[static_cast<size_t>(j)].get() : nullptr;
    };
    long long k = static_cast<long long>(i);
    // The column tests stop sideways moves from wrapping onto another row. With three entries,
    // entry 2 has nothing to its right and entry 1 nothing below, because `at` gives null past the
    // end.
    nav.selectOnLeft = k % kColumns > 0 ? at(k - 1) : nullptr;
    nav.selectOnRight = k % kColumns < kColumns - 1 ? at(k + 1) : nullptr;
    nav.selectOnUp = at(k - kColumns);
    nav.selectOnDown = at(k + kColumns);
    _entries[i]->SetNavigation(nav);
  }
}

void MapLevelListView::SelectFirst() {
  if (_entries.empty() || !_entries.front()) return;
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    events->SetSelectedGameObject(&_entries.front()->gameObject());
  }
}
