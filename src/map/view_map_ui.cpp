/*
 * Shows availability by colour: Start records the button's own colours, and
 * ShowWaypointSelectButton multiplies those rather than the current ones, so repeated calls do not
 * darken it further. Handles that yield nothing are skipped.
 */
#include "map/view_map_ui.h"

#include "engine/game_object.h"

void ViewMapUI::Start() {
  View::Start();
  if (engine::GameObject* group = _waypointSelectButtonMobile.get()) {
    _waypointSelectButtonImageMobile = group->GetComponentInChildren<engine::UIImage>(true);
    _waypointSelectButtonTextMobile = group->GetComponentInChildren<engine::UIText>(true);
  }
  if (const engine::UIImage* image = _waypointSelectButtonImageMobile.get()) _imageColor = image->color();
  if (const engine::UIText* text = _waypointSelectButtonTextMobile.get()) _textColor = text->color();
  // A call made before Start may find no image or text handle yet, but it is remembered in
  // _available and applied here, after the colours have been read.
  ShowWaypointSelectButton(_available);
}

void ViewMapUI::ShowWaypointSelectButton(bool visible) {
  _available = visible;
  // A tint over the button's own colours: white leaves them, grey dims them.
  const float k = visible ? 1.0f : 0.5f;
  // Alpha is left alone: a channel of 0.8 becomes 0.4 when dimmed, while the opacity stays.
  auto tint = [k](engine::Color c) { return engine::Color(c.r * k, c.g * k, c.b * k, c.a); };
  if (engine::UIImage* image = _waypointSelectButtonImageMobile.get()) image->SetColor(tint(_imageColor));
  if (engine::UIText* text = _waypointSelectButtonTextMobile.get()) {
    text->SetColor(tint(_textColor));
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

void ViewMapUI::SetHint(const char* key) {
  if (LocalizedText* hint = _hint.get()) hint->SetKey(key);
}

void ViewMapUI::SetButtonsVisible(bool visible) {
  if (engine::GameObject* o = _buttonSelectMobile.get()) o->SetActive(visible);
  if (engine::GameObject* o = _buttonCancelMobile.get()) o->SetActive(visible);
}
