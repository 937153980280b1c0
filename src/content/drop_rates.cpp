/*
 * Reads weighted loot tables and draws items from them. FromRecord filters the record into
 * biomeDrops. A draw finds the biome's table, sums its weights, takes a random number up to that
 * sum and lets PickFor walk the entries with it. The walk itself holds no randomness, so the same
 * number gives the same item.
 */
#include "content/drop_rates.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

float DropRates::BiomeDrops::TotalWeight() const {
  float total = 0;
  for (const ItemDrop& drop : items) total += drop.weight;
  return total;
}

ItemID DropRates::BiomeDrops::PickFor(float r) const {
  ItemID lastWeighted = ItemID::None;
  for (const ItemDrop& drop : items) {
    // Without this skip, a draw of 0 would pass the next test on a zero-weight entry and pick an
    // item that should not drop.
    if (drop.weight <= 0) continue;
    // With weights 2, 0 and 3, a draw of 2 picks the first item; a draw of 4 leaves 2 after the
    // first, skips the second and picks the third.
    if (drop.weight >= r) return drop.itemID;
    r -= drop.weight;
    lastWeighted = drop.itemID;
  }
  return lastWeighted;
}

ItemID DropRates::BiomeDrops::GetRandomItem() const {
  const float total = TotalWeight();
  if (total <= 0) return ItemID::None;
  return PickFor(engine::Random::Range(0.0f, total));
}

ItemID DropRates::GetRandomItem(BiomeID biome) const {
  for (const BiomeDrops& table : biomeDrops) {
    // A later table for the same biome is not reached, even when this one is empty and gives None.
    if (table.biomeID == biome) return table.GetRandomItem();
  }
  return ItemID::None;
}

DropRates DropRates::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  DropRates rates;
  if (!json.is_object() || !json.contains("biomeDrops") || !json["biomeDrops"].is_array()) {
    engine::Log::Error("{0} is not a loot table: it needs a \"biomeDrops\" array.", fileName);
    return rates;
  }
  int tableIndex = 0;
  for (const auto& tableJson : json["biomeDrops"]) {
    const std::string where = fileName + " biomeDrops[" + std::to_string(tableIndex++) + "]";
    RecordReader r(tableJson, where);
    std::string biomeName;
    r.Read("biomeID", biomeName);
    std::optional<BiomeID> biome = BiomeIDFromString(biomeName);
    if (!biome) {
      engine::Log::Warning("{0}: unknown biome \"{1}\"; the table is ignored.", where, biomeName);
      continue;
    }
    BiomeDrops table;
    table.biomeID = *biome;
    if (tableJson.is_object() && tableJson.contains("items") && tableJson["items"].is_array()) {
      int itemIndex = 0;
      for (const auto& itemJson : tableJson["items"]) {
        const std::string itemWhere = where + " items[" + std::to_string(itemIndex++) + "]";
        RecordReader ir(itemJson, itemWhere);
        int id = 0;
        ItemDrop drop;
        // The range is checked before the cast to ItemID. The item catalogue tests the same two
        // bounds in IsKnownItem, so change both together if an item is added outside them.
        if (!ir.Read("itemID", id) || id < static_cast<int>(ItemID::HeartHalf) ||
            id > static_cast<int>(ItemID::AdditionalHeart)) {
          engine::Log::Warning("{0}: unknown item id; the entry is ignored.", itemWhere);
          continue;
        }
        drop.itemID = static_cast<ItemID>(id);
        ir.Read("weight", drop.weight);
        // NaN fails every ordered comparison, so a plain test for below 0 would let it through and
        // turn the table's total into NaN.
        if (!(drop.weight >= 0)) {  // also refuses NaN
          engine::Log::Warning("{0}: weight {1} is below 0; using 0.", itemWhere, drop.weight);
          drop.weight = 0;
        }
        table.items.push_back(drop);
      }
    }
    if (table.TotalWeight() <= 0) {
      engine::Log::Warning("{0}: the weights of {1} sum to 0; nothing drops there.", where, biomeName);
      // The emptied table is still added below, so the biome's lookup ends at it with None.
      table.items.clear();
    }
    rates.biomeDrops.push_back(std::move(table));
  }
  return rates;
}

DropRates DropRates::Load() {
  engine::JsonResource resource = engine::Resources::LoadJson(RESOURCE_PATH);
  if (!resource.ok()) {
    engine::Log::Error("The loot tables {0} could not be read: {1}", RESOURCE_PATH,
                       resource.status == engine::JsonResource::Status::Missing ? "missing" : resource.message);
    return {};
  }
  return FromRecord(resource.value, resource.file);
}
