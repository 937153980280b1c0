#pragma once
// The teleporter menu: one destination per biome (button i is biome i and sends "tp" + i).
// Destinations of biomes the hero has not reached stay locked, dimmed and skipped by the keys.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/view.h"
#include "toolkit/selected_text_color.h"

class PopupTeleport : public View {
 public:
  engine::Color unlockedColor{1, 1, 1, 1};
  engine::Handle<engine::GameObject> buttonsRoot;
  std::string navigationSound = "UI_NAVIGATE";

  void Unlock(int index, const std::string& text);
  // Every destination back as the scene built it (locked), before the map unlocks the ones a
  // save has reached: a new game in the same run starts with none of the last game's.
  void LockAll();
  void Select(int index);
  void SubmitCurrentSelection();
  void OnItemSelected(int index);
  int currentSelection() const { return _currentSelection; }
  int buttonCount() const { return static_cast<int>(_buttons.size()); }
  engine::Button* button(int index) const;

  // Collects the destinations; runs when the view wakes.
  void Collect();
  void OnSetVisible(bool visible) override;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<engine::UIText>> _texts;
  std::vector<engine::Handle<engine::Button>> _buttons;
  std::vector<engine::Handle<Zarn::SelectedTextColor>> _textColors;
  struct Built {
    std::string text;
    engine::Color color, notSelectedColor;
    bool interactable = false;
  };
  std::vector<Built> _built;
  int _currentSelection = 0;
  bool _muteNavigationSound = false;
};
