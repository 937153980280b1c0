#pragma once
// Shows the object roots that match how the player is playing: the mobile root while fingers
// are on the screen, the mouse-and-keyboard and pc roots on keys and mouse, the pad root on a
// gamepad. Every root is optional.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "toolkit/i_input_manager.h"
#include "toolkit/input_action.h"

namespace Zarn {

class ShowBasedOnInputType : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mobileObjectRoot;
  engine::Handle<engine::GameObject> mouseKeyboardObjectRoot;
  engine::Handle<engine::GameObject> padObjectRoot;
  engine::Handle<engine::GameObject> pcObjectRoot;
  engine::Handle<engine::GameObject> switchObjectRoot;

  void OnInputDeviceChange(bool isMouseAndKeyboard);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Touch use is not a mode change of the manager: it is followed here.
  void Update() override;

 private:
  void Apply(bool isMouseAndKeyboard, bool isTouch);

  IInputManager<InputAction>* _inputs = nullptr;
  bool _listening = false;
  int _applied = -1;  // last applied (touch, mouse-and-keyboard) pair, -1 before the first
};

}  // namespace Zarn
