#pragma once
// The biomes of the world map. A biome's record lives at "Biomes/" + its name as written here.
#include <optional>
#include <string_view>

enum class BiomeID {
  Village = 0,
  Plain = 1,
  Forest = 2,
  Swamp = 3,
  Cave = 4,
  Desert = 5,
  Seaside = 6,
  Mangrove = 7,
  Mountain = 8,
  Volcano = 9,
};

inline constexpr int BIOME_COUNT = 10;

namespace biome_id_detail {
inline constexpr const char* NAMES[BIOME_COUNT] = {"Village", "Plain",   "Forest",   "Swamp",    "Cave",
                                                   "Desert",  "Seaside", "Mangrove", "Mountain", "Volcano"};
}

// The biome's name ("Village"); empty for a value outside the enumeration.
inline constexpr const char* ToString(BiomeID biome) {
  const int i = static_cast<int>(biome);
  return i >= 0 && i < BIOME_COUNT ? biome_id_detail::NAMES[i] : "";
}

// Exact, case-sensitive match of a name as ToString spells it.
inline constexpr std::optional<BiomeID> BiomeIDFromString(std::string_view name) {
  for (int i = 0; i < BIOME_COUNT; ++i) {
    if (name == biome_id_detail::NAMES[i]) return static_cast<BiomeID>(i);
  }
  return std::nullopt;
}
