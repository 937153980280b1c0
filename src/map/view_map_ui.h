#pragma once
// The map's buttons: select (use the waypoint the hero stands on) and cancel (back to the
// title). The select button dims where there is nothing to use, it does not disappear.
#include <string>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/localized_text.h"
#include "presentation/view.h"

class ViewMapUI : public View {
 public:
  engine::Handle<engine::UIText> _textWaypointSelectButton;
  engine::Handle<engine::GameObject> _waypointSelectButtonMobile;
  engine::Handle<engine::GameObject> _buttonSelectMobile, _buttonCancelMobile;
  // The key hints under the map; they follow what the keys do (walking, or the teleporter menu).
  engine::Handle<LocalizedText> _hint;
  static constexpr const char* HINT_WALK = "MAP_HINT";
  static constexpr const char* HINT_TELEPORT = "MAP_HINT_TELEPORT";
  static constexpr const char* HINT_DIALOG = "MAP_HINT_DIALOG";

  void ShowWaypointSelectButton(bool visible);
  void SetWaypointSelectText(const std::string& text);
  void SetButtonsVisible(bool visible);
  void SetHint(const char* key);
  bool selectButtonAvailable() const { return _available; }

 protected:
  void Start() override;

 private:
  engine::Handle<engine::UIImage> _waypointSelectButtonImageMobile;
  engine::Handle<engine::UIText> _waypointSelectButtonTextMobile;
  // The graphic's and the text's own colours, which the dimmed look halves.
  engine::Color _imageColor = engine::Color::White(), _textColor = engine::Color::White();
  bool _available = true;
};
