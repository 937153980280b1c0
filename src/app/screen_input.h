#pragma once
// What the framing screens (story pages, hero choice, guide, options) read of the player: actions
// from keys, pad and on-screen controls, left and right presses from arrows, stick or d-pad, and
// taps or clicks on the picture outside its buttons (a tap on a button belongs to the button).
#include "engine/math.h"
#include "foundation/geo.h"
#include "toolkit/i_input_manager.h"
#include "toolkit/input_action.h"

class ScreenInput {
 public:
  // The game's input manager, or nullptr before it exists.
  static Zarn::IInputManager<InputAction>* Inputs();
  // The action was pressed this frame.
  static bool Started(InputAction action);
  // Forgets what is held, so the press that opened or closed a screen does not act again.
  static void ClearInputs();
  // A finger landed this frame, or the left mouse button went down (a real mouse, not the copy
  // of a finger), on no interactable control; `position` is in picture pixels.
  static bool PointerPressOutsideControls(engine::Vec2& position);
  // The same without the position.
  static bool PointerPressOutsideControls();
};

// Left and right presses, one per press: the arrow keys (LEFT, RIGHT), or the move stick and
// d-pad turning to a side from anything else. Each reader keeps its own edge.
class HorizontalPress {
 public:
  // -1 left, +1 right, 0 nothing this frame.
  int Read();

 private:
  Zarn::Direction4 _lastMove = Zarn::Direction4::None;
};
