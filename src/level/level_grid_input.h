/*
 * Answers the grid selector's input questions by passing them to the game's input manager, after
 * turning fill/cross actions and directions into its InputAction values. Two answers come from
 * elsewhere: whether touch controls are chosen is read from the options, and what a touch does
 * from the on-screen toggle. The class keeps no input state of its own, so each answer is the
 * current one.
 */
#pragma once
// The grid cursor's input during a level: the game's input manager (GRID_FILL, GRID_CROSS, the
// direction actions and the pointer), the controls option and the on-screen fill/cross toggle.
#include "foundation/property.h"
#include "persistence/options.h"
#include "puzzle/grid_selector_input.h"
#include "toolkit/i_input_manager.h"
#include "toolkit/input_action.h"

class LevelGridInput : public IGridSelectorInput {
 public:
  // All three pointers are borrowed and must outlive this object. The input manager is used
  // without a null check; the options and the toggle may be null.
  LevelGridInput(Zarn::IInputManager<InputAction>* inputs, const Options* options,
                 const Property::PropertyBool* touchControlFill)
      : _inputs(inputs), _options(options), _touchControlFill(touchControlFill) {}

  bool IsMouseAndKeyboardMode() override { return _inputs->IsMouseAndKeyboardMode(); }
  bool IsTouchMode() override { return _inputs->IsTouchMode(); }
  bool GetActionStart(Action action) override { return _inputs->GetActionStart(ToInput(action)); }
  bool GetAction(Action action) override { return _inputs->GetAction(ToInput(action)); }
  Zarn::Direction4 GetMove4DirectionRepeated(bool& isFirstInput) override {
    return _inputs->GetMove4DirectionRepeated(isFirstInput);
  }
  bool GetDirectionRepeated(Zarn::Direction4 direction, bool& isFirstInput) override {
    return _inputs->GetActionRepeated(ToInput(direction), isFirstInput);
  }
  void StopDirectionRepetition(Zarn::Direction4 direction) override { _inputs->StopRepetition(ToInput(direction)); }
  void StopMoveRepetition() override { _inputs->StopMoveRepetition(); }
  engine::Vec3 GetTouchPos() override { return _inputs->GetTouchPos(); }
  bool GetTouchDown(int button) override { return _inputs->GetTouchDown(button); }
  bool GetTouch(int button) override { return _inputs->GetTouch(button); }
  // This is the player's chosen option, while IsTouchMode reports the input manager's mode.
  // Without options the answer is false.
  bool IsTouchControls() override {
    return _options != nullptr && _options->controls() == Options::OPTIONS_CONTROLS_TOUCH;
  }
  // Without a toggle a touch fills.
  bool IsTouchControlFill() override { return _touchControlFill == nullptr || _touchControlFill->Get(); }

 private:
  static InputAction ToInput(Action action) {
    return action == Action::Fill ? InputAction::GRID_FILL : InputAction::GRID_CROSS;
  }
  static InputAction ToInput(Zarn::Direction4 direction) {
    switch (direction) {
      case Zarn::Direction4::Up:
        return InputAction::UP;
      case Zarn::Direction4::Down:
        return InputAction::DOWN;
      case Zarn::Direction4::Left:
        return InputAction::LEFT;
      case Zarn::Direction4::Right:
        return InputAction::RIGHT;
      case Zarn::Direction4::None:
        break;
    }
    // Direction4::None ends here and maps to NONE, so callers need not filter it out.
    return InputAction::NONE;
  }

  Zarn::IInputManager<InputAction>* _inputs;
  const Options* _options;
  const Property::PropertyBool* _touchControlFill;
};
