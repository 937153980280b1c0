/*
 * Keeps the item catalogue as one shared object, read from its resource on the first Get and
 * handed out by reference until Reset drops it. FromRecord turns the JSON into itemList, which
 * Find searches in order. Items store text keys and translate them at each call, so no translated
 * text is kept here.
 */
#include "content/item_db.h"

#include <memory>

#include "engine/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

namespace {

// A function-local static is built on first use, so the order in which other files set up their
// globals does not matter.
std::unique_ptr<ItemDB>& Shared() {
  static std::unique_ptr<ItemDB> instance;
  return instance;
}

// Both ends count as items, and everything between them is accepted, so the enum must have no gaps
// there.
bool IsKnownItem(int value) {
  return value >= static_cast<int>(ItemID::HeartHalf) && value <= static_cast<int>(ItemID::AdditionalHeart);
}

// Corrects the price in place: -5 is logged and becomes 0, and the item stays in the catalogue.
void NotNegative(int& price, const char* field, const std::string& where) {
  if (price >= 0) return;
  engine::Log::Warning("{0}: {1} is {2}, below 0; using 0.", where, field, price);
  price = 0;
}

}  // namespace

std::string ItemDB::Item::Name() const { return engine::Localization::Translate(nameID); }
std::string ItemDB::Item::Description() const { return engine::Localization::Translate(descriptionID); }
std::string ItemDB::Item::ShopDescription() const { return engine::Localization::Translate(shopDescriptionID); }
std::string ItemDB::Item::ShopSellDescription() { return engine::Localization::Translate("shop_sell_description"); }

const ItemDB::Item& ItemDB::Find(ItemID id) const {
  for (const Item& item : itemList) {
    // The first match wins, so a repeated id later in the record has no effect.
    if (item.id == id) return item;
  }
  // Static, so the reference stays good after the return. An unknown id thus gives a blank item
  // and callers need no null check; the guide's grid tests for an empty pictogram instead.
  static const Item empty;
  return empty;
}

ItemDB ItemDB::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  ItemDB db;
  if (!json.is_object() || !json.contains("itemList") || !json["itemList"].is_array()) {
    engine::Log::Error("{0} is not an item catalogue: it needs an \"itemList\" array.", fileName);
    return db;
  }
  int index = 0;
  for (const auto& entry : json["itemList"]) {
    const std::string where = fileName + " itemList[" + std::to_string(index++) + "]";
    RecordReader r(entry, where);
    int id = 0;
    if (!r.Read("id", id) || !IsKnownItem(id)) {
      engine::Log::Warning("{0}: unknown item id; the entry is ignored.", where);
      continue;
    }
    Item item;
    item.id = static_cast<ItemID>(id);
    r.Read("icon", item.icon);
    r.Read("pictogram", item.pictogram);
    r.Read("nameID", item.nameID);
    r.Read("descriptionID", item.descriptionID);
    r.Read("shopDescriptionID", item.shopDescriptionID);
    r.Read("price", item.price);
    r.Read("priceMobile", item.priceMobile);
    r.Read("sellPrice", item.sellPrice);
    NotNegative(item.price, "price", where);
    NotNegative(item.priceMobile, "priceMobile", where);
    NotNegative(item.sellPrice, "sellPrice", where);
    db.itemList.push_back(std::move(item));
  }
  return db;
}

const ItemDB& ItemDB::Get() {
  std::unique_ptr<ItemDB>& shared = Shared();
  if (!shared) {
    engine::JsonResource resource = engine::Resources::LoadJson(RESOURCE_PATH);
    if (!resource.ok()) {
      engine::Log::Error("The item catalogue {0} could not be read: {1}", RESOURCE_PATH,
                         resource.status == engine::JsonResource::Status::Missing ? "missing" : resource.message);
      // The empty catalogue is stored like a good one, so a failed read is logged once and not
      // tried again until Reset.
      shared = std::make_unique<ItemDB>();
    } else {
      shared = std::make_unique<ItemDB>(FromRecord(resource.value, resource.file));
    }
  }
  return *shared;
}

// References taken from Get, and items found through it, dangle after this; the next Get reads the
// resource again.
void ItemDB::Reset() { Shared().reset(); }
