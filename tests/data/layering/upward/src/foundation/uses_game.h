#pragma once
// A planted upward include: the foundation must not know the game root.
#include "game/game.h"
