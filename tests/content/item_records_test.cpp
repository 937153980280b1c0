/*
 * Tests the item catalogue and the drop tables: the shipped records must load without a log line,
 * faulty entries must be repaired or left out with a warning, and a weighted pick must turn a
 * number into the right item. Faulty input goes through FromRecord as inline JSON, with a file
 * name given only for the messages.
 */
#include <gtest/gtest.h>

#include "content/drop_rates.h"
#include "content/item_db.h"
#include "engine/log.h"
#include "engine/random.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Json = nlohmann::ordered_json;

TEST(ItemDB, ShippedCatalogueHasTheSixItemsWithPricesAndTexts) {
  // The capture opens before Reset and Get, so whatever they log is counted at the end of the
  // test.
  LogCapture log;
  ItemDB::Reset();
  const ItemDB& db = ItemDB::Get();
  for (ItemID id :
       {ItemID::HeartHalf, ItemID::Heart, ItemID::Ice, ItemID::Fire, ItemID::Thunder, ItemID::AdditionalHeart}) {
    const ItemDB::Item& item = db.Find(id);
    EXPECT_EQ(item.id, id);
    EXPECT_GT(item.GetPrice(), 0) << static_cast<int>(id);
    EXPECT_FALSE(item.nameID.empty());
    EXPECT_FALSE(item.icon.empty());
  }
  EXPECT_EQ(db.Find(ItemID::None).id, ItemID::None) << "no entry: the empty record";
  EXPECT_EQ(log.lines().size(), 0u);
}

TEST(ItemDB, UnknownIdsAreDroppedAndNegativePricesBecomeZeroWithAWarning) {
  LogCapture log;
  const Json record = Json::parse(R"({"itemList": [
      {"id": 2, "priceMobile": 50, "sellPrice": -3},
      {"id": 42, "priceMobile": 10},
      {"id": "fire"},
      {"id": 4, "priceMobile": -1}]})");
  // Ids 42 and "fire" are refused, which leaves the entries with ids 2 and 4. Their negative
  // prices become 0 without costing them their place in the list.
  ItemDB db = ItemDB::FromRecord(record, "ItemDB.json");
  ASSERT_EQ(db.itemList.size(), 2u);
  EXPECT_EQ(db.Find(ItemID::Heart).sellPrice, 0);
  EXPECT_EQ(db.Find(ItemID::Heart).GetPrice(), 50);
  EXPECT_EQ(db.Find(ItemID::Fire).GetPrice(), 0);
  // Two refused ids and two negative prices make four; the bound is a minimum because these
  // entries also leave fields out.
  EXPECT_GE(log.Count(LogLevel::Warning), 4);
  for (const auto& line : log.lines()) EXPECT_NE(line.text.find("ItemDB.json itemList["), std::string::npos);
  EXPECT_TRUE(ItemDB::FromRecord(Json::array(), "x").itemList.empty());
}

TEST(DropRates, TheWeightedPickWalksTheEntriesInOrder) {
  DropRates::BiomeDrops table{BiomeID::Village, {{ItemID::HeartHalf, 2}, {ItemID::Ice, 0}, {ItemID::Fire, 1}}};
  struct Case {
    float r;
    ItemID expected;
  };
  // Weights 2, 0 and 1 give running sums 2, 2 and 3, and the first sum that reaches r wins. So 2
  // still gives HeartHalf, 2.01 passes over Ice with its zero weight and gives Fire, and 3.5,
  // beyond the total, falls to the last entry.
  for (const Case& c : {Case{0, ItemID::HeartHalf}, Case{2, ItemID::HeartHalf}, Case{2.01f, ItemID::Fire},
                        Case{3, ItemID::Fire}, Case{3.5f, ItemID::Fire}}) {
    EXPECT_EQ(table.PickFor(c.r), c.expected) << c.r;
  }
  DropRates::BiomeDrops empty{BiomeID::Village, {}};
  EXPECT_EQ(empty.GetRandomItem(), ItemID::None);
}

TEST(DropRates, BadTablesAreRefusedOrEmptiedWithAWarningAndDropNothing) {
  LogCapture log;
  const Json record = Json::parse(R"({"biomeDrops": [
      {"biomeID": "Village", "items": [{"itemID": 1, "weight": 0}, {"itemID": 2, "weight": -4}]},
      {"biomeID": "Atlantis", "items": [{"itemID": 1, "weight": 1}]},
      {"biomeID": "Plain", "items": [{"itemID": 9, "weight": 1}, {"itemID": 3, "weight": 1}]}]})");
  DropRates rates = DropRates::FromRecord(record, "DropRates.json");
  // Village stays although its weights, 0 and -4 raised to 0, sum to nothing: its list is emptied.
  // Atlantis is left out, and Plain keeps only item 3, so its pick is certain.
  ASSERT_EQ(rates.biomeDrops.size(), 2u);
  EXPECT_TRUE(rates.biomeDrops[0].items.empty());
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Village), ItemID::None);
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Plain), ItemID::Ice);
  // A biome without a table drops nothing, just like one with an emptied table.
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Volcano), ItemID::None);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);  // negative weight, zero sum, unknown biome, unknown item
}

TEST(DropRates, ShippedTablesCoverEveryBiomeAndNeverDropExtraHearts) {
  LogCapture log;
  DropRates rates = DropRates::Load();
  EXPECT_EQ(log.lines().size(), 0u);
  // A fixed seed makes the 200 draws per biome the same on each run, so a failure can be repeated.
  engine::Random::Seed(7);
  // The bound relies on Volcano having the highest number; a biome numbered after it would not be
  // drawn from.
  for (int b = 0; b <= static_cast<int>(BiomeID::Volcano); ++b) {
    for (int i = 0; i < 200; ++i) {
      ItemID item = rates.GetRandomItem(static_cast<BiomeID>(b));
      EXPECT_NE(item, ItemID::None) << b;
      EXPECT_NE(item, ItemID::AdditionalHeart) << b;
    }
  }
}

}  // namespace
