/*
 * Turns an action into printable text by using its value as an index into a table, so the table
 * order must match the enumerator values; values outside it give "?".
 */
#include "toolkit/input_action.h"

const char* InputActionName(InputAction action) {
  static constexpr const char* kNames[kInputActionCount] = {
      "UI_OK",
      "UI_CANCEL",
      "LEFT",
      "RIGHT",
      "UP",
      "DOWN",
      "PAUSE",
      "INVENTORY",
      "GRID_FILL",
      "GRID_CROSS",
      "TOGGLE_MUSIC",
      "NEXT_MUSIC",
      "NAVIGATION_PREVIOUS",
      "NAVIGATION_NEXT",
      "SELECT_NEXT_ENEMY",
      "SELECT_PREVIOUS_ENEMY",
      "NONE",
  };
  const int index = static_cast<int>(action);
  return index >= 0 && index < kInputActionCount ? kNames[index] : "?";
}
