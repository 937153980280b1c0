#pragma once
// The item catalogue ("Items/ItemDB"): what each item looks like, what it is called, what it
// costs in the shop and what the shop pays for it. Read once and shared.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/item_id.h"

class ItemDB {
 public:
  static constexpr const char* RESOURCE_PATH = "Items/ItemDB";

  struct Item {
    ItemID id = ItemID::None;
    std::string icon;       // sprite resource path, shown in the inventory
    std::string pictogram;  // sprite resource path, shown on the clue strips and in loot flights
    std::string nameID;
    std::string descriptionID;
    std::string shopDescriptionID;
    int price = 0;  // kept from the records; the shop reads priceMobile
    int priceMobile = 0;
    int sellPrice = 0;

    std::string Name() const;
    std::string Description() const;
    std::string ShopDescription() const;
    static std::string ShopSellDescription();
    int GetPrice() const { return priceMobile; }
  };

  std::vector<Item> itemList;

  // The first entry for `id`, or an empty record when the catalogue has none.
  const Item& Find(ItemID id) const;

  // The shared catalogue, read from its resource on first use (an empty catalogue, with an error
  // line, when the resource is missing or broken).
  static const ItemDB& Get();
  // Reads a catalogue record. Entries with an unknown id are dropped and negative prices become
  // 0, each with a warning naming the record.
  static ItemDB FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
  // Forgets the shared catalogue (tests, or a content reload).
  static void Reset();
};
