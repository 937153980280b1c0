#pragma once
// The look of a level's grid: separator, clue strip and cell colours. Biome records carry one
// (content reads it from assets/Biomes/); the grid view draws with it.
#include "engine/math.h"

struct GridViewStyle {
  engine::Color cellSeparatorColor{0.55f, 0.55f, 0.55f, 1};     // thin lines between cells
  engine::Color cellSeparatorStrongColor{0.2f, 0.2f, 0.2f, 1};  // every fifth line
  engine::Color cellSideColor1{0.9f, 0.9f, 0.9f, 1};            // clue strips with an even index
  engine::Color cellSideColor2{0.84f, 0.84f, 0.84f, 1};         // clue strips with an odd index
  engine::Color cellColor1A{1, 1, 1, 1};                        // even column, even row
  engine::Color cellColor1B{0.96f, 0.96f, 0.96f, 1};            // even column, odd row
  engine::Color cellColor2A{0.96f, 0.96f, 0.96f, 1};            // odd column, even row
  engine::Color cellColor2B{1, 1, 1, 1};                        // odd column, odd row
};

struct LevelStyle {
  GridViewStyle gridStyle;
};
