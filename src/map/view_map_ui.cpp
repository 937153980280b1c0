#include "map/view_map_ui.h"

#include "engine/game_object.h"

void ViewMapUI::Start() {
  View::Start();
  if (engine::GameObject* group = _waypointSelectButtonMobile.get()) {
    _waypointSelectButtonImageMobile = group->GetComponentInChildren<engine::UIImage>(true);
    _waypointSelectButtonTextMobile = group->GetComponentInChildren<engine::UIText>(true);
  }
  ShowWaypointSelectButton(_available);
}

void ViewMapUI::ShowWaypointSelectButton(bool visible) {
  _available = visible;
  const engine::Color color = visible ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
  if (engine::UIImage* image = _waypointSelectButtonImageMobile.get()) image->SetColor(color);
  if (engine::UIText* text = _waypointSelectButtonTextMobile.get()) {
    text->SetColor(color);
    // The label's soft glow stands for the gradient of the lit button.
    if (visible) {
      text->SetShadow({1, 0.95f, 0.8f, 0.5f}, {2, -2});
    } else {
      text->ClearEffect();
    }
  }
}

void ViewMapUI::SetWaypointSelectText(const std::string& text) {
  if (engine::UIText* t = _textWaypointSelectButton.get()) t->SetText(text);
}

void ViewMapUI::SetButtonsVisible(bool visible) {
  if (engine::GameObject* o = _buttonSelectMobile.get()) o->SetActive(visible);
  if (engine::GameObject* o = _buttonCancelMobile.get()) o->SetActive(visible);
}
