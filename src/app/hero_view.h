#pragma once
// One hero of the hero choice: a portrait the player clicks or taps (its selection button), and
// a frame shown while the hero is the chosen one. The portrait is dimmed while it is not.
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class HeroView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> selectionFeedback;
  engine::Handle<engine::Button> selectionButton;
  engine::Handle<engine::UIImage> portrait;
  engine::Color selectedTint = engine::Color::White();
  engine::Color unselectedTint{0.55f, 0.55f, 0.6f, 1};

  void Select(bool selected);
  bool isSelected() const { return _selected; }

 private:
  bool _selected = false;
};
