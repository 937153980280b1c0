#pragma once
// How a biome looks: the level screen's background, the soil under a chest, and the grid colours.
// Read from the JSON record "Biomes/<biome name>".
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/math.h"
#include "foundation/biome_id.h"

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
