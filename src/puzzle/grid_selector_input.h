#pragma once
// What the grid cursor reads of the player's input: the fill and cross actions, the repeated
// moves of a pad and of the direction keys, the pointer (mouse buttons and the first touch) and
// two settings. The level answers it from the game's input manager and options; tests feed it
// directly.
#include "engine/math.h"
#include "foundation/geo.h"

class IGridSelectorInput {
 public:
  enum class Action { Fill, Cross };
  // Pointer buttons: the first touch drives the primary one.
  static constexpr int PRIMARY_BUTTON = 0;
  static constexpr int SECONDARY_BUTTON = 1;

  virtual ~IGridSelectorInput() = default;

  virtual bool IsMouseAndKeyboardMode() = 0;
  // The last input came from fingers on a touch screen, not from a real mouse.
  virtual bool IsTouchMode() = 0;
  virtual bool GetActionStart(Action action) = 0;
  virtual bool GetAction(Action action) = 0;
  // The pad's four-way move with repetition; isFirstInput on the press that starts it.
  virtual Zarn::Direction4 GetMove4DirectionRepeated(bool& isFirstInput) = 0;
  // The repeated direction action (keyboard arrows): true when it fires this frame.
  virtual bool GetDirectionRepeated(Zarn::Direction4 direction, bool& isFirstInput) = 0;
  virtual void StopDirectionRepetition(Zarn::Direction4 direction) = 0;
  virtual void StopMoveRepetition() = 0;
  virtual engine::Vec3 GetTouchPos() = 0;
  virtual bool GetTouchDown(int button) = 0;
  virtual bool GetTouch(int button) = 0;
  // The controls option is "touch" (on-screen controls and pointer presses on the grid).
  virtual bool IsTouchControls() = 0;
  // A primary press fills (true) or crosses (false): the on-screen toggle.
  virtual bool IsTouchControlFill() = 0;
};
