#pragma once
// Where the layers below the game root find the game's input manager (the touch controls and
// the UI input modules cannot include Game). Game sets it when it builds the manager and clears
// it before the manager goes away; readers get nullptr meanwhile.
#include "toolkit/i_input_manager.h"
#include "toolkit/input_action.h"

namespace Zarn {

class GameInputs {
 public:
  static IInputManager<InputAction>* Get() { return s_inputs; }
  static void Set(IInputManager<InputAction>* inputs) { s_inputs = inputs; }

 private:
  static inline IInputManager<InputAction>* s_inputs = nullptr;
};

}  // namespace Zarn
