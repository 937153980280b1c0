#pragma once
// The game's actions, read through the input manager.
enum class InputAction {
  UI_OK = 0,
  UI_CANCEL = 1,
  LEFT = 2,
  RIGHT = 3,
  UP = 4,
  DOWN = 5,
  PAUSE = 6,
  INVENTORY = 7,
  GRID_FILL = 8,
  GRID_CROSS = 9,
  TOGGLE_MUSIC = 10,
  NEXT_MUSIC = 11,
  NAVIGATION_PREVIOUS = 12,
  NAVIGATION_NEXT = 13,
  SELECT_NEXT_ENEMY = 14,
  SELECT_PREVIOUS_ENEMY = 15,
  NONE = 16,
};

inline constexpr int kInputActionCount = 17;

// The enumerator's name ("UI_OK"), for test screens and logs.
const char* InputActionName(InputAction action);
