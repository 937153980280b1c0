#pragma once

// Items of the game; the values are stored in the save file.
enum class ItemID {
  None = 0,
  HeartHalf = 1,
  Heart = 2,
  Ice = 3,
  Fire = 4,
  Thunder = 5,
  AdditionalHeart = 6,
};
