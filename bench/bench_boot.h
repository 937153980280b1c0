#pragma once
// The game as the benchmarks start it: its scenes registered and booted in a fresh data folder,
// run until every scene is built (the map and level scenes come a few frames after the first
// screen).
#include "engine/engine.h"
#include "game/game.h"

// Boots in `folder` (under the temporary folder, emptied first); nullptr when the game does not
// run with all its scenes within two seconds of frames. The resource root is left as it is.
Game* BootBenchGame(engine::Engine& engine, const char* folder);
