#pragma once
// The grid cursor: turns pad, keyboard, mouse and touch input into a selected cell and into cell
// interactions reported to a handler (the level), which decides what they do.
//
//   pad / keys   move cell by cell (a new press at an edge wraps, a held one stops there); fill or
//                cross on the cell; holding the action while moving paints every cell reached.
//   pointer      press on a cell and drag: the drag locks to the row or the column it first moves
//                along, and every cell between the start and the pointer is reported once, nearest
//                first. A mouse's left button fills (or crosses, with the on-screen toggle), its
//                right button crosses; fingers follow the toggle and act only with the touch
//                controls chosen in the options.
#include "engine/math.h"
#include "foundation/geo.h"
#include "puzzle/grid_selector_input.h"
#include "puzzle/i_grid_selector_handler.h"
#include "puzzle/i_grid_view.h"
#include "puzzle/selector_interaction.h"

class IGridSelector {
 public:
  virtual ~IGridSelector() = default;
  virtual void SetInteractable(bool interactable) = 0;
  virtual void Select(int x, int y) = 0;
};

class GridSelector_PC : public IGridSelector {
 public:
  GridSelector_PC(IGridView* gridView, IGridSelectorHandler* interactionHandler, IGridSelectorInput* input);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) override { _interactable = interactable; }
  void Select(int x, int y) override;
  void SetSelection(engine::Vec2Int coord);
  engine::Vec2Int selection() const { return _selection; }
  void MoveSelection(Zarn::Direction4 moveDirection, bool isFirstInput);

  // Targets for on-screen buttons.
  void UseOKInteraction() { _currentInteraction = SelectorInteraction::OK; }
  void UseSelectInteraction() { _currentInteraction = SelectorInteraction::Select; }
  void UseCancelInteraction() { _currentInteraction = SelectorInteraction::Cancel; }

  void Update();

  // The axis the current drag is locked to (None until it leaves its first cell).
  Zarn::Direction2 dragDirection() const { return _mouseInteractionDirection; }

 private:
  // Fill and cross with the pad or the keys; `pad` chooses how moves are read.
  void KeyStep(bool pad);
  void PointerStep();
  bool Report(engine::Vec2Int cell, SelectorInteraction interaction, bool isFirst);

  bool _interactable = false;
  IGridView* _gridView;
  IGridSelectorHandler* _interactionHandler;
  IGridSelectorInput* _input;
  engine::Vec2Int _selection;
  SelectorInteraction _currentInteraction = SelectorInteraction::None;
  // The pointer's gesture keeps its own interaction, so keys and mouse never mix theirs.
  SelectorInteraction _pointerInteraction = SelectorInteraction::None;
  engine::Vec2Int _mouseInitialSelection;
  bool _hasInitialSelection = false;
  Zarn::Direction2 _mouseInteractionDirection = Zarn::Direction2::None;
  int _currentMouseButton = -1;
  engine::Vec3 _lastTouchPos;
  int _touchCellIndexMin = 0;
  int _touchCellIndexMax = 0;
};
