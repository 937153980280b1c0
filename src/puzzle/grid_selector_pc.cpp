/*
 * Moves the grid cursor from player input and reports the cells it acts on to the interaction
 * handler. Update polls the input: in pad mode only KeyStep runs, otherwise PointerStep may run
 * first and KeyStep follows. Both share _selection, so keys continue from the cell the pointer
 * last chose, but each keeps its own current interaction. A true answer from Report ends a
 * gesture: KeyStep then stops the input repetition, while PointerStep passes None from there on
 * until the next press on the grid.
 */
#include "puzzle/grid_selector_pc.h"

#include <algorithm>

#include "engine/log.h"

using Zarn::Direction2;
using Zarn::Direction4;

GridSelector_PC::GridSelector_PC(IGridView* gridView, IGridSelectorHandler* interactionHandler,
                                 IGridSelectorInput* input)
    : _gridView(gridView), _interactionHandler(interactionHandler), _input(input) {}

void GridSelector_PC::Select(int x, int y) {
  _selection = {x, y};
  if (_gridView != nullptr) _gridView->Select(x, y);
}

void GridSelector_PC::SetSelection(engine::Vec2Int coord) {
  if (_gridView != nullptr) _gridView->Select(coord.x, coord.y);
  _selection = coord;
}

// A fresh press past the edge wraps to the other side, while a repeated one stays at the edge:
// with maxX = 4 and x = 4, Right gives 0 on a first press and 4 on a repeat.
void GridSelector_PC::MoveSelection(Direction4 moveDirection, bool isFirstInput) {
  if (moveDirection == Direction4::None || _gridView == nullptr) return;
  const int maxX = _gridView->GetHorizontalCellCount() - 1;
  const int maxY = _gridView->GetVerticalCellCount() - 1;
  engine::Vec2Int s = _selection;
  switch (moveDirection) {
    case Direction4::Up:
      s.y = s.y + 1 > maxY ? (isFirstInput ? 0 : maxY) : s.y + 1;
      break;
    case Direction4::Down:
      s.y = s.y - 1 < 0 ? (isFirstInput ? maxY : 0) : s.y - 1;
      break;
    case Direction4::Left:
      s.x = s.x - 1 < 0 ? (isFirstInput ? maxX : 0) : s.x - 1;
      break;
    case Direction4::Right:
      s.x = s.x + 1 > maxX ? (isFirstInput ? 0 : maxX) : s.x + 1;
      break;
    case Direction4::None:
      break;
  }
  Select(s.x, s.y);
}

bool GridSelector_PC::Report(engine::Vec2Int cell, SelectorInteraction interaction, bool isFirst) {
  return _interactionHandler != nullptr && _interactionHandler->SelectCell(cell, interaction, isFirst);
}

void GridSelector_PC::Update() {
  if (!_interactable || _input == nullptr) return;
  if (!_input->IsMouseAndKeyboardMode()) {
    KeyStep(true);
    return;
  }
  // A real mouse always acts on the grid; fingers only with the touch controls.
  if (_input->IsTouchControls() || !_input->IsTouchMode()) PointerStep();
  // Tested again because PointerStep calls the handler, which may have led to the cursor being
  // switched off.
  if (_interactable) KeyStep(false);
}

void GridSelector_PC::KeyStep(bool pad) {
  using Action = IGridSelectorInput::Action;
  const bool fillStart = _input->GetActionStart(Action::Fill);
  const bool crossStart = _input->GetActionStart(Action::Cross);
  const bool fillHeld = _input->GetAction(Action::Fill);
  const bool crossHeld = _input->GetAction(Action::Cross);
  bool isFirstInput = false;
  Direction4 move = Direction4::None;
  if (pad) {
    move = _input->GetMove4DirectionRepeated(isFirstInput);
  } else {
    // The first direction that fires wins, in this order, so the cursor takes at most one step per
    // frame and never a diagonal one.
    for (Direction4 d : {Direction4::Up, Direction4::Down, Direction4::Left, Direction4::Right}) {
      bool first = false;
      if (_input->GetDirectionRepeated(d, first)) {
        move = d;
        isFirstInput = first;
        break;
      }
    }
  }
  // Moving comes before reporting, so a held action lands on the cell just entered.
  MoveSelection(move, isFirstInput);

  bool stop = false;
  if (fillStart) {
    _currentInteraction = SelectorInteraction::OK;
    stop = Report(_selection, SelectorInteraction::OK, true);
  } else {
    if (crossStart) _currentInteraction = SelectorInteraction::Cancel;
    // A held action is reported only together with a move, using the interaction of the last
    // start; holding still reports nothing.
    if (fillHeld && move != Direction4::None) {
      stop = Report(_selection, _currentInteraction, false);
    } else if ((move != Direction4::None && crossHeld) || crossStart) {
      stop = Report(_selection, _currentInteraction, crossStart);
    }
  }
  if (!stop) return;
  // A held direction must not carry the gesture past the cell where it ended.
  for (Direction4 d : {Direction4::Up, Direction4::Down, Direction4::Left, Direction4::Right}) {
    _input->StopDirectionRepetition(d);
  }
  if (pad) _input->StopMoveRepetition();
}

void GridSelector_PC::PointerStep() {
  using Input = IGridSelectorInput;
  const bool realMouse = !_input->IsTouchMode();
  int pressed = -1;
  if (_input->GetTouchDown(Input::PRIMARY_BUTTON)) {
    pressed = Input::PRIMARY_BUTTON;
  } else if (realMouse && _input->GetTouchDown(Input::SECONDARY_BUTTON)) {
    pressed = Input::SECONDARY_BUTTON;
  }
  _lastTouchPos = _input->GetTouchPos();
  engine::Vec2Int cell, clamped;
  const bool inside = _gridView->GetCellCoords(_lastTouchPos, cell);
  _gridView->GetCellCoordsConstrained(_lastTouchPos, clamped);

  bool isFirst = false;
  if (pressed >= 0) {
    if (inside) {
      _mouseInteractionDirection = Direction2::None;
      _currentMouseButton = pressed;
      _hasInitialSelection = true;
      _mouseInitialSelection = cell;
      _selection = cell;
      _touchCellIndexMin = _touchCellIndexMax = cell.x;
      if (pressed == Input::SECONDARY_BUTTON || !_input->IsTouchControlFill()) {
        _pointerInteraction = SelectorInteraction::Cancel;
      } else {
        // A mouse click is a fill like the fill key (it can also aim an item); a finger's
        // press is the touch screen's own fill.
        _pointerInteraction = realMouse ? SelectorInteraction::OK : SelectorInteraction::Select;
      }
      _gridView->Select(cell.x, cell.y);
      isFirst = true;
    } else {
      _hasInitialSelection = false;
    }
  }
  const bool held = _currentMouseButton >= 0 && _input->GetTouch(_currentMouseButton);
  if (!held) {
    _hasInitialSelection = false;
    return;
  }
  // A press that began outside the grid does nothing, even if the pointer is then dragged in.
  if (!_hasInitialSelection) return;
  if (inside && _mouseInteractionDirection == Direction2::None && !(cell == _mouseInitialSelection)) {
    // The first different cell locks the axis until the next press. A diagonal step counts as
    // vertical: from (2, 2) to (3, 3) the y differs.
    _mouseInteractionDirection = cell.y == _mouseInitialSelection.y ? Direction2::Horizontal : Direction2::Vertical;
    // The press stored an x in the span, so a vertical drag has to restart it from the initial y.
    _touchCellIndexMin = _touchCellIndexMax =
        _mouseInteractionDirection == Direction2::Horizontal ? _mouseInitialSelection.x : _mouseInitialSelection.y;
  }

  // Only the coordinate along the locked axis counts, clamped to the grid.
  engine::Vec2Int target = _mouseInitialSelection;
  if (_mouseInteractionDirection == Direction2::Horizontal) target.x = clamped.x;
  if (_mouseInteractionDirection == Direction2::Vertical) target.y = clamped.y;
  if (_gridView->IsCoordInside(target)) {
    SetSelection(target);
  } else {
    engine::Log::Info("This should not happen");
  }

  if (_mouseInteractionDirection == Direction2::None) {
    // Reached on each frame of the hold until an axis is locked, so the start cell is reported
    // repeatedly, with isFirst true only on the press.
    if (Report(_selection, _pointerInteraction, isFirst)) _pointerInteraction = SelectorInteraction::None;
    return;
  }
  const bool horizontal = _mouseInteractionDirection == Direction2::Horizontal;
  const int index = horizontal ? _selection.x : _selection.y;
  // The span holds the indices already covered. Starting at 2, a jump to 5 reports 3, 4 and 5;
  // moving back to 4 reports nothing, and going on to 1 reports only 1. Cells skipped by a fast
  // pointer are thus included, in order away from the start.
  const int newMin = std::min(_touchCellIndexMin, index);
  const int newMax = std::max(_touchCellIndexMax, index);
  auto at = [&](int i) { return horizontal ? engine::Vec2Int{i, _selection.y} : engine::Vec2Int{_selection.x, i}; };
  for (int i = _touchCellIndexMin - 1; i >= newMin; --i) {
    if (Report(at(i), _pointerInteraction, false)) {
      _pointerInteraction = SelectorInteraction::None;
      break;
    }
  }
  for (int i = _touchCellIndexMax + 1; i <= newMax; ++i) {
    if (Report(at(i), _pointerInteraction, false)) {
      _pointerInteraction = SelectorInteraction::None;
      break;
    }
  }
  // Stored even after a break, so cells beyond the stopping point are not reported later in this
  // drag.
  _touchCellIndexMin = newMin;
  _touchCellIndexMax = newMax;
}
