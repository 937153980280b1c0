#pragma once
// The player's mark on one cell, and the aiming effect a cell can show while an item is aimed.
// The numeric values are the ones the rest of the game (and its tests) count on.

// Crossed is a cross the player set; CrossedLocked one the game set (a wrong fill, a revealed
// zone): it can no longer be changed.
enum class CellStatus { Blank = 0, Crossed = 1, Filled = 2, CrossedLocked = 3 };

enum class CellFX { None = 0, Thunder = 1, Fire = 2 };
