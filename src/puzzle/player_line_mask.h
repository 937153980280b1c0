#pragma once
// What the player's marks say about the cells of one line (PlayerLineMask) or of one cell
// (PlayerCellMask). A cell with neither bit set is undecided.
#include <cstdint>

#include "puzzle/bit.h"

class PlayerCellMask {
 public:
  bool IsKnownAsEmpty() const { return _isKnownAsEmpty; }
  bool IsKnownAsFilled() const { return _isKnownAsFilled; }
  bool IsKnown() const { return _isKnownAsEmpty || _isKnownAsFilled; }

  void Clear() { _isKnownAsEmpty = _isKnownAsFilled = false; }
  void SetKnownAsEmpty() { _isKnownAsEmpty = true; }
  void SetKnownAsFilled() { _isKnownAsFilled = true; }

 private:
  bool _isKnownAsEmpty = false;
  bool _isKnownAsFilled = false;
};

struct PlayerLineMask {
  int32_t emptyCellsBits = 0;
  int32_t filledCellsBits = 0;

  void Reset() { emptyCellsBits = filledCellsBits = 0; }
  // Empty wins over filled when the cell claims both.
  void Set(int index, const PlayerCellMask& cellMask) {
    if (cellMask.IsKnownAsEmpty()) {
      SetEmpty(index);
    } else if (cellMask.IsKnownAsFilled()) {
      SetFilled(index);
    }
  }
  void SetEmpty(int index) { Bit::Set(&emptyCellsBits, index); }
  void SetFilled(int index) { Bit::Set(&filledCellsBits, index); }
  bool CellCanBeEmpty(int index) const { return !Bit::IsSet(filledCellsBits, index); }
  bool CellCanBeFilled(int index) const { return !Bit::IsSet(emptyCellsBits, index); }
  bool IsKnown(int index) const { return Bit::IsSet(emptyCellsBits, index) || Bit::IsSet(filledCellsBits, index); }
};
