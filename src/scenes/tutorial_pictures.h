#pragma once
// The small examples on the pages of the guide to playing, each built inside a picture frame:
// example grids with their clues and marks, and the game's own sprites around them.
#include "engine/game_object.h"

struct TutorialPictures {
  // A solved heart and the clues that describe it.
  static void Clues(engine::GameObject& frame);
  // A grid half done: filled cells, crossed cells, the cursor.
  static void FillAndCross(engine::GameObject& frame);
  // A completed row striking a monster.
  static void Lines(engine::GameObject& frame);
  // A wrong fill: the locked cross, the lost heart.
  static void Mistakes(engine::GameObject& frame);
  // An item on a clue strip and the inventory.
  static void Items(engine::GameObject& frame);
  // A piece of the world map: done, open and locked places on a road.
  static void Map(engine::GameObject& frame);
};
