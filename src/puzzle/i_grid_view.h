#pragma once
// What the grid cursor needs of the grid's view: moving the highlight and turning pointer
// positions (picture pixels, origin bottom-left) into cells.
#include "engine/math.h"

class IGridView {
 public:
  virtual ~IGridView() = default;
  virtual void Select(int x, int y) = 0;
  // The cell under the position, and whether it lies inside the grid.
  virtual bool GetCellCoords(engine::Vec3 screenPosition, engine::Vec2Int& coords) const = 0;
  // The same cell with each coordinate clamped into the grid.
  virtual void GetCellCoordsConstrained(engine::Vec3 screenPosition, engine::Vec2Int& coords) const = 0;
  virtual int GetHorizontalCellCount() const = 0;
  virtual int GetVerticalCellCount() const = 0;
  virtual bool IsCoordInside(engine::Vec2Int coords) const = 0;
};
