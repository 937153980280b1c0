#pragma once

// A level's result rank, stored per level in the save.
enum class Rank {
  None = 0,
  C = 1,
  B = 2,
  A = 3,
  S = 4,
  X = 5,
};
