#pragma once
// The level screen until the grid, the fight and the HUD arrive: the level's name, what it
// holds, and the pause menu.
#include "engine/ui/text.h"
#include "presentation/view.h"

class LevelScreenView : public View {
 public:
  engine::UIText* title = nullptr;
  engine::UIText* details = nullptr;
  View* pauseView = nullptr;

  void ShowLevel(const std::string& title, const std::string& details);
};

// The pause menu's panel: resume, back to the map.
class ViewPause : public View {};
