#pragma once
// What a press does to a cell, chosen at the first cell of the press from its mark and the
// control used (and kept for every further cell the press reaches).
enum class GridInteraction { None = 0, FillBlank = 1, CrossBlank = 2, ClearCross = 3, UseItem = 4, CancelItem = 5 };
