#pragma once
// The small examples on the pages of the guide to playing, each built inside a picture frame:
// example grids drawn and marked as a level draws and marks its grid, and the game's own sprites
// around them.
#include "engine/game_object.h"

struct TutorialPictures {
  // The heart and its clues, the two rows the text reads filled in.
  static void Clues(engine::GameObject& frame);
  // A grid half done: filled cells, the player's crosses, the cursor.
  static void FillAndCross(engine::GameObject& frame);
  // Completed rows with their done clues, striking a monster.
  static void Lines(engine::GameObject& frame);
  // A wrong fill: the locked cross, the lost heart.
  static void Mistakes(engine::GameObject& frame);
  // An item on a clue strip and the inventory.
  static void Items(engine::GameObject& frame);
  // A piece of the world map: done, open and locked places on a road.
  static void Map(engine::GameObject& frame);
};
