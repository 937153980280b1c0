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

// The enumerator's name ("Heart"), for logs and scripts; empty outside the enumeration.
inline constexpr const char* ToString(ItemID item) {
  constexpr const char* NAMES[] = {"None", "HeartHalf", "Heart", "Ice", "Fire", "Thunder", "AdditionalHeart"};
  const int i = static_cast<int>(item);
  return i >= 0 && i <= static_cast<int>(ItemID::AdditionalHeart) ? NAMES[i] : "";
}
