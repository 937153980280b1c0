#pragma once
#include "foundation/uses_game.h"
