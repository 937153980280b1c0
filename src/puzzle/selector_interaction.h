#pragma once
// What the grid cursor reports for a cell, and which cells the selection covers.

// OK: the fill action; Cancel: the cross action (or a pointer press in cross mode); Select: a
// pointer press in fill mode (it marks like OK but cannot use an armed item).
enum class SelectorInteraction { None = 0, OK = 1, Cancel = 2, Select = 3 };

// Default: the selected cell; Zone3x3: the block around it (thunder); CrossLines: its row and
// column (fire).
enum class GridSelectionTypeID { Default = 0, Zone3x3 = 1, CrossLines = 2 };
