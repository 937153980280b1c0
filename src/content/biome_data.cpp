/*
 * Turns a biome's JSON record into a BiomeData. Load and LoadAsync build the same path and share
 * FromResource, which gives none for a resource that IsLevelRecord refuses and otherwise parses it
 * with FromRecord. Parsing starts from a default BiomeData and overwrites what it can read.
 */
#include "content/biome_data.h"

#include "content/level_content.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

namespace {

void ReadGridStyle(const nlohmann::ordered_json& json, const std::string& fileName, GridViewStyle& s) {
  RecordReader r(json, fileName);
  r.Read("cellSeparatorColor", s.cellSeparatorColor);
  r.Read("cellSeparatorStrongColor", s.cellSeparatorStrongColor);
  r.Read("cellSideColor1", s.cellSideColor1);
  r.Read("cellSideColor2", s.cellSideColor2);
  r.Read("cellColor1A", s.cellColor1A);
  r.Read("cellColor1B", s.cellColor1B);
  r.Read("cellColor2A", s.cellColor2A);
  r.Read("cellColor2B", s.cellColor2B);
}

std::optional<BiomeData> FromResource(const engine::JsonResource& resource, const std::string& path) {
  if (!IsLevelRecord(resource, path)) return std::nullopt;
  return BiomeData::FromRecord(resource.value, resource.file);
}

}  // namespace

std::string BiomeData::ResourcePath(BiomeID biome) { return std::string("Biomes/") + ToString(biome); }

BiomeData BiomeData::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  BiomeData biome;
  RecordReader r(json, fileName);
  r.Read("background", biome.background);
  r.Read("chestSoil", biome.chestSoil);
  if (const auto* style = r.Object("style")) {
    // The reader's name grows with the depth, so a warning about a colour names the file and then
    // style.gridStyle.
    RecordReader styleReader(*style, fileName + " style");
    if (const auto* grid = styleReader.Object("gridStyle")) {
      ReadGridStyle(*grid, fileName + " style.gridStyle", biome.style.gridStyle);
    }
  }
  return biome;
}

std::optional<BiomeData> BiomeData::Load(BiomeID biome) {
  const std::string path = ResourcePath(biome);
  return FromResource(engine::Resources::LoadJson(path), path);
}

void BiomeData::LoadAsync(BiomeID biome, std::function<void(std::optional<BiomeData>)> done) {
  std::string path = ResourcePath(biome);
  // The callback may run after this function has returned, so it owns its path and done. The path
  // is copied, not moved, because it is also the first argument of this same call and the order in
  // which arguments are evaluated is not fixed.
  engine::Resources::LoadJsonAsync(path, [path, done = std::move(done)](const engine::JsonResource& resource) {
    // A refused resource reaches done as well, as nullopt.
    done(FromResource(resource, path));
  });
}
