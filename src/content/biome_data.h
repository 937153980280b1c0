#pragma once
// How a biome looks: the level screen's background, the soil under a chest, and the grid colours.
// Read from the JSON record "Biomes/<biome name>".
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/math.h"
#include "foundation/biome_id.h"
#include "puzzle/grid_view_style.h"

class BiomeData {
 public:
  std::string background;  // sprite resource path
  std::string chestSoil;   // sprite resource path
  LevelStyle style;

  static std::string ResourcePath(BiomeID biome);
  // The biome's record, or none (with an error line) when it is missing, not JSON or not an
  // object. Missing or mistyped fields log a warning and keep their default.
  static std::optional<BiomeData> Load(BiomeID biome);
  static void LoadAsync(BiomeID biome, std::function<void(std::optional<BiomeData>)> done);
  static BiomeData FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
};
