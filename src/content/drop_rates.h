#pragma once
// The loot tables ("Items/DropRates"): for each biome, the items that may fall on the grid and
// their relative weights.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/biome_id.h"
#include "foundation/item_id.h"

class DropRates {
 public:
  static constexpr const char* RESOURCE_PATH = "Items/DropRates";

  struct ItemDrop {
    ItemID itemID = ItemID::None;
    float weight = 0;
  };

  struct BiomeDrops {
    BiomeID biomeID = BiomeID::Village;
    std::vector<ItemDrop> items;

    // A weighted pick; None when no item has a positive weight.
    ItemID GetRandomItem() const;
    // The pick for a draw r in [0, total weight]: the first entry whose weight reaches what is
    // left of r. A draw left above the last weight by rounding picks the last weighted entry.
    ItemID PickFor(float r) const;
    float TotalWeight() const;
  };

  std::vector<BiomeDrops> biomeDrops;

  // The pick of the first table for `biome`; None when there is no table for it.
  ItemID GetRandomItem(BiomeID biome) const;

  // Reads a record; unknown biomes and items are dropped, negative weights become 0, and a table
  // whose weights sum to 0 is kept empty — each with a warning naming the record.
  static DropRates FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
  // The record from its resource, or empty tables (nothing ever drops) with an error line.
  static DropRates Load();
};
