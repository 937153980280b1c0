#pragma once
// The development input test screen: every action's held, started and repeat state, both
// sticks, the triggers, the device mode and the connected pads, live, beside a small menu driven
// by keys, pad, mouse and touch. Reached from a development build's "config" (scene:input_test).
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_events.h"
#include "presentation/view.h"
#include "toolkit/input_action.h"

class InputTestView : public View {
 public:
  struct ActionRow {
    engine::Handle<engine::UIImage> held, started, repeated;
    engine::Handle<engine::UIText> repeats;
  };
  ActionRow rows[kInputActionCount];
  engine::Handle<engine::UIText> modeText, padsText, moveText, lookText, pointerText, menuText;
  engine::Handle<engine::UIImage> moveDot, lookDot, leftTrigger, rightTrigger;
  float stickRadius = 70;  // picture pixels of a full deflection

  // The binding of an action as the player reads it: "Return / A".
  static std::string BindingText(InputAction action);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnMenuButton(Zarn::MenuButtonEvent e);
  static void SetTextIfChanged(engine::UIText* text, std::string& shown, const std::string& value);

  int _repeatCounts[kInputActionCount] = {};
  float _startFlash[kInputActionCount] = {};
  float _repeatFlash[kInputActionCount] = {};
  std::string _shownRepeats[kInputActionCount];
  std::string _shownMode, _shownPads, _shownMove, _shownLook, _shownPointer, _shownMenu;
  std::string _buffer;
  int _menuPresses = 0;
  Zarn::ButtonID _lastMenuButton = Zarn::ButtonID::NONE;
};
