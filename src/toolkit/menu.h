#pragma once
// Links the selectable controls below it into one vertical or horizontal list, with the ends
// wrapping round when `loop` is set, and announces every move of the selection made by the
// player (not by code) so the navigation sound can play.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "toolkit/zarn_selectable.h"

namespace Zarn {

// Sent on the global event bus when the player moves a menu's selection; the sound effects
// play `soundID`.
struct MenuNavigationEvent {
  std::string soundID;
  explicit MenuNavigationEvent(std::string soundID_) : soundID(std::move(soundID_)) {}
};

class Menu : public engine::Component {
 public:
  bool loop = true;
  bool vertical = true;
  // The sound event a move plays (see MenuSounds).
  std::string navigationAudio = "UI_NAVIGATE";

  // Selects entry `index` now, or when the menu starts if it has not yet; silently.
  void Select(int index);
  void SelectItem(int index);
  static int GetPrevIndex(int i, int count) { return (i + count - 1) % count; }
  static int GetNextIndex(int i, int count) { return (i + 1) % count; }

  bool started() const { return _started; }
  int count() const { return static_cast<int>(_controls.size()); }
  // The entry's control, or nullptr once its object is gone.
  engine::Selectable* control(int index) const { return _controls[static_cast<size_t>(index)].get(); }
  // The index of the selected entry, or -1.
  int selectedIndex() const;

 protected:
  void Start() override;
  // Entries may outlive the menu: they must not call into a freed object.
  void OnDestroy() override;

 private:
  void SelectionChanged(bool isSelected, engine::Transform& tr);

  // Collected at start, in hierarchy order; handles, since an entry may be destroyed later.
  std::vector<engine::Handle<engine::Selectable>> _controls;
  int _indexOnStart = 0;
  bool _started = false;
  bool _noNavigationAudio = false;
};

// Helpers for a list of push buttons that may be disabled.
class MenuNavigation {
 public:
  // Walks backwards (forwards) from `startIndex` with wrap-around, at most n - 1 steps, and
  // returns the first interactable button, or nullptr.
  static engine::Selectable* GetPreviousInteractable(const std::vector<engine::Selectable*>& buttons, int startIndex);
  static engine::Selectable* GetNextInteractable(const std::vector<engine::Selectable*>& buttons, int startIndex);
  // Up/down (left/right) links to the previous and next interactable buttons.
  static void LoopVertical(const std::vector<engine::Selectable*>& buttons);
  static void LoopHorizontal(const std::vector<engine::Selectable*>& buttons);
};

}  // namespace Zarn
