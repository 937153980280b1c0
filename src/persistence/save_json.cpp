/*
 * Turns a Save into compact JSON and back. Write builds the tree with ordered_json, so members
 * come out in the order they are assigned. Read refuses the whole text only for bad JSON, a top
 * level that is no object or a version that is no integer; otherwise it starts from a new Save and
 * overlays what it can use. MemberReader does the checked lookups and names the member's path in
 * its warnings, and the list readers drop single bad entries instead of the whole list. A member
 * added in one direction needs its counterpart in the other.
 */
#include "persistence/save_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/log.h"
#include "persistence/save.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A number read from the file as a single-precision float; false when no float is near it.
bool NumberToFloat(double d, float& out) {
  constexpr double FLOAT_MAX = std::numeric_limits<float>::max();
  // Shortest texts of the largest floats read slightly above FLT_MAX; they still round to it.
  constexpr double ROUNDS_TO_FLOAT_MAX = FLOAT_MAX + 0x1p103;
  // Neighbouring floats at the top of the range lie 2^104 apart, so half that gap, 2^103, is where
  // rounding to the largest float ends: 3.4028235e38 is accepted and clamped, 1e39 is refused. The
  // clamp comes before the cast because converting a double beyond float's range is undefined.
  if (!std::isfinite(d) || std::fabs(d) >= ROUNDS_TO_FLOAT_MAX) return false;
  out = static_cast<float>(std::clamp(d, -FLOAT_MAX, FLOAT_MAX));
  return true;
}

// Shortest text that reads back as the same float, so "0.1" stays "0.1" in the file.
OrderedJson FloatToJson(float value) {
  char text[32];
  // to_chars writes no terminator, so one byte is held back for the one strtod needs.
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
  if (ec == std::errc()) {
    *end = '\0';
    // Widened directly, 0.1f would print as 0.10000000149011612; its shortest text parses to the
    // double 0.1, which prints as 0.1. Infinity and NaN are refused by NumberToFloat and take the
    // plain widening below, which the library dumps as null.
    double shortest = std::strtod(text, nullptr);
    float back = 0;
    // Bit for bit, so that -0 and 0 stay apart. NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (NumberToFloat(shortest, back) && std::memcmp(&back, &value, sizeof value) == 0) return OrderedJson(shortest);
  }
  return OrderedJson(static_cast<double>(value));
}

// Reads one JSON object's members into C++ values, warning about the ones it cannot use.
class MemberReader {
 public:
  // Keeps a reference to the object, so the JSON tree must outlive the reader. An empty path marks
  // the top level, where Path returns the bare member name.
  MemberReader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {}

  // Each leaves `value` unchanged when the member is missing or unusable.
  void Int(const char* name, int& value) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    if (!ToInt(*member, value)) WrongType(name);
  }

  template <class Enum>
  void EnumValue(const char* name, Enum& value, int last) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    // Read into a local first, so an out-of-range number leaves `value` alone while the warning
    // can still show it.
    int raw = 0;
    if (!ToInt(*member, raw)) {
      WrongType(name);
    } else if (raw < 0 || raw > last) {
      InvalidValue(name, raw);
    } else {
      value = static_cast<Enum>(raw);
    }
  }

  void Bool(const char* name, bool& value) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    if (member->is_boolean()) {
      value = member->get<bool>();
    } else {
      WrongType(name);
    }
  }

  // Tells the caller whether a string was found, because ReadLevels has to drop an entry that has
  // no id.
  bool String(const char* name, std::string& value) {
    const Json* member = Find(name);
    if (member == nullptr) return false;
    if (!member->is_string()) {
      WrongType(name);
      return false;
    }
    value = member->get<std::string>();
    return true;
  }

  const Json* Object(const char* name) { return Typed(name, Json::value_t::object); }
  const Json* Array(const char* name) { return Typed(name, Json::value_t::array); }

  std::string Path(const char* name) const { return _path.empty() ? name : _path + "." + name; }

  static bool ToInt(const Json& value, int& out) {
    // The library stores parsed non-negative integers as unsigned but counts them as integers too,
    // so this test must come first: a value above the int64 range would be misread by the signed
    // branch. 2147483647 passes and 2147483648 fails. A number written as 3.0 is a float to the
    // library and matches neither branch.
    if (value.is_number_unsigned()) {
      auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(v);
      return true;
    }
    if (value.is_number_integer()) {
      auto v = value.get<std::int64_t>();
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(v);
      return true;
    }
    return false;
  }

  static void WrongTypeAt(const std::string& path) {
    engine::Log::Warning("save.json: member \"{0}\" has the wrong type; using the new-save value.", path);
  }
  static void InvalidValueAt(const std::string& path, int raw) {
    engine::Log::Warning("save.json: member \"{0}\" has an invalid value ({1}); using the new-save value.", path, raw);
  }
  static void DroppedEntry(const std::string& listPath, size_t index, std::string_view why) {
    engine::Log::Warning("save.json: entry {0} of \"{1}\" {2}; dropped.", index, listPath, why);
  }

 private:
  const Json* Find(const char* name) const {
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
  }
  const Json* Typed(const char* name, Json::value_t type) {
    const Json* member = Find(name);
    if (member == nullptr) return nullptr;
    // A member that is present but null has the wrong type rather than being missing, so it is
    // warned about.
    if (member->type() != type) {
      WrongType(name);
      return nullptr;
    }
    return member;
  }
  void WrongType(const char* name) { WrongTypeAt(Path(name)); }
  void InvalidValue(const char* name, int raw) { InvalidValueAt(Path(name), raw); }

  const Json& _object;
  std::string _path;
};

// Upper bounds for the range checks. Each has to name the enumerator with the highest value, since
// a number above it is refused on reading.
constexpr int LAST_ITEM_ID = static_cast<int>(ItemID::AdditionalHeart);
constexpr int LAST_GENDER = static_cast<int>(Gender::Woman);
constexpr int LAST_RANK = static_cast<int>(Rank::X);

bool ToItem(const Json& value, ItemID& item) {
  int raw = 0;
  if (!MemberReader::ToInt(value, raw) || raw < 0 || raw > LAST_ITEM_ID) return false;
  item = static_cast<ItemID>(raw);
  return true;
}

void ReadItemList(const Json& array, const std::string& path, std::vector<ItemID>& out) {
  out.clear();
  for (size_t i = 0; i < array.size(); ++i) {
    ItemID item = ItemID::None;
    if (ToItem(array[i], item)) {
      out.push_back(item);
    } else {
      // The index is the position in the file's list, which runs ahead of `out` once something has
      // been dropped.
      MemberReader::DroppedEntry(path, i, "is not an item");
    }
  }
}

void ReadLevels(const Json& array, std::deque<Save::LevelSave>& levels) {
  levels.clear();
  for (size_t i = 0; i < array.size(); ++i) {
    const Json& entry = array[i];
    if (!entry.is_object()) {
      MemberReader::DroppedEntry("levels", i, "is not an object");
      continue;
    }
    MemberReader reader(entry, "levels[" + std::to_string(i) + "]");
    Save::LevelSave level;
    // Only the id is required. A bad done or rank keeps its default and the entry stays, so a
    // damaged rank does not cost the player the level.
    if (!reader.String("id", level.id)) {
      MemberReader::DroppedEntry("levels", i, "has no level id");
      continue;
    }
    reader.Bool("done", level.done);
    reader.EnumValue("rank", level.rank, LAST_RANK);
    levels.push_back(std::move(level));
  }
}

void ReadInventory(const Json& object, InventoryList& inventory) {
  MemberReader reader(object, "items");
  // Starts from the capacity `inventory` already has, which a missing or mistyped _capacity leaves
  // in force.
  int capacity = inventory.Capacity();
  reader.Int("_capacity", capacity);
  if (capacity < 0) {
    MemberReader::InvalidValueAt("items._capacity", capacity);
    capacity = Constants::INVENTORY_CAPACITY;
  }
  InventoryList read(capacity);
  if (const Json* list = reader.Array("_items")) {
    std::vector<ItemID> ids;
    ReadItemList(*list, "items._items", ids);
    // None is no item: a place holding it would be an empty slot that counts as full.
    for (size_t i = 0, read = 0; i < list->size(); ++i) {
      ItemID item = ItemID::None;
      // ReadItemList has already warned about this entry, and `ids` has no place for it.
      if (!ToItem((*list)[i], item)) continue;
      if (item == ItemID::None) {
        MemberReader::DroppedEntry("items._items", i, "is not an item");
        // `ids` holds only accepted entries, so it needs its own index: inside this loop `read` is
        // a counter that hides the list of the same name. For [A, "x", None, B], `ids` starts as
        // [A, None, B]; at i = 2 the counter is 1, so ids[1] is erased and B moves into its place,
        // which is why the counter does not advance.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(read));
        continue;
      }
      ++read;
    }
    // Items beyond the capacity are kept: losing what the player carries is worse than a full bag.
    read.SetCapacity(static_cast<int>(ids.size()));
    // With 12 items and a saved capacity of 10, the limit is 12 during the adds and goes back to
    // 10 after them.
    for (ItemID id : ids) read.Add(id);
    read.SetCapacity(capacity);
  }
  inventory = read;
}

// Reads one typed preference list; `convert` turns a JSON value into the entry's value.
template <class Entry, class Convert>
void ReadPrefList(MemberReader& reader, const char* name, std::vector<Entry>& out, Convert convert) {
  const Json* array = reader.Array(name);
  if (array == nullptr) return;
  std::string path = reader.Path(name);
  // Cleared only once the member is known to be an array, so a missing or mistyped list leaves
  // `out` as it was.
  out.clear();
  for (size_t i = 0; i < array->size(); ++i) {
    const Json& entry = (*array)[i];
    if (!entry.is_object()) {
      MemberReader::DroppedEntry(path, i, "is not an object");
      continue;
    }
    auto id = entry.find("id");
    auto value = entry.find("value");
    // Only the presence of a value is tested here, its type by `convert`, so a null value passes
    // this check and is dropped below.
    if (id == entry.end() || !id->is_string() || value == entry.end()) {
      MemberReader::DroppedEntry(path, i, "has no string \"id\" or no \"value\"");
      continue;
    }
    Entry e;
    e.id = id->get<std::string>();
    if (!convert(*value, e.value)) {
      MemberReader::DroppedEntry(path, i, "has a value of the wrong type");
      continue;
    }
    out.push_back(std::move(e));
  }
}

void ReadPreferences(const Json& object, PlayerPrefsSaveData& prefs) {
  MemberReader reader(object, "preferences");
  ReadPrefList(reader, "BoolValues", prefs.BoolValues, [](const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
  });
  ReadPrefList(reader, "IntValues", prefs.IntValues,
               [](const Json& v, int& out) { return MemberReader::ToInt(v, out); });
  // A whole number such as 3 is accepted as a float too; a number beyond float's range drops the
  // entry.
  ReadPrefList(reader, "FloatValues", prefs.FloatValues,
               [](const Json& v, float& out) { return v.is_number() && NumberToFloat(v.get<double>(), out); });
  ReadPrefList(reader, "StringValues", prefs.StringValues, [](const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  });
}

template <class Entry>
OrderedJson PrefListToJson(const std::vector<Entry>& list) {
  OrderedJson array = OrderedJson::array();
  for (const Entry& e : list) {
    OrderedJson entry = OrderedJson::object();
    entry["id"] = e.id;
    // Settled at compile time: with a plain `if`, the FloatToJson call would also have to compile
    // for string entries, and it cannot.
    if constexpr (std::is_same_v<decltype(Entry::value), float>) {
      entry["value"] = FloatToJson(e.value);
    } else {
      entry["value"] = e.value;
    }
    array.push_back(std::move(entry));
  }
  return array;
}

// Items are stored by number, so renumbering ItemID would change the meaning of existing files.
OrderedJson ItemListToJson(const std::vector<ItemID>& items) {
  OrderedJson array = OrderedJson::array();
  for (ItemID item : items) array.push_back(static_cast<int>(item));
  return array;
}

}  // namespace

std::string SaveJson::Write(const Save& save) {
  OrderedJson root = OrderedJson::object();
  root["numMaxLifeItems"] = save.numMaxLifeItems;
  root["map"] = OrderedJson::object();
  root["map"]["currentWaypointIndex"] = save.map.currentWaypointIndex;
  root["version"] = save.version;
  root["gender"] = static_cast<int>(save.gender);
  OrderedJson levels = OrderedJson::array();
  for (const Save::LevelSave& level : save.levels) {
    OrderedJson entry = OrderedJson::object();
    entry["id"] = level.id;
    entry["done"] = level.done;
    entry["rank"] = static_cast<int>(level.rank);
    levels.push_back(std::move(entry));
  }
  root["levels"] = std::move(levels);
  OrderedJson items = OrderedJson::object();
  items["_items"] = ItemListToJson(save.items.Items());
  items["_capacity"] = save.items.Capacity();
  root["items"] = std::move(items);
  root["rewards"] = ItemListToJson(save.rewards);
  root["gold"] = save.gold;
  root["numMistakes"] = save.numMistakes;
  root["numBeaten"] = save.numBeaten;
  OrderedJson prefs = OrderedJson::object();
  prefs["BoolValues"] = PrefListToJson(save.preferences.BoolValues);
  prefs["IntValues"] = PrefListToJson(save.preferences.IntValues);
  prefs["FloatValues"] = PrefListToJson(save.preferences.FloatValues);
  prefs["StringValues"] = PrefListToJson(save.preferences.StringValues);
  root["preferences"] = std::move(prefs);
  // Invalid UTF-8 in a key or level id must not make the write fail.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Save> SaveJson::Read(std::string_view text, std::string* problem) {
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    if (problem != nullptr) *problem = e.what();
    return std::nullopt;
  }
  if (!root.is_object()) {
    if (problem != nullptr) *problem = "the top level is not an object";
    return std::nullopt;
  }

  // Without a trustworthy version nothing else can be interpreted: a mistyped one makes the
  // whole file unreadable (kept aside by the caller), rather than read as the current format.
  if (root.contains("version") && !root["version"].is_number_integer()) {
    if (problem != nullptr) *problem = "its member \"version\" is not a whole number";
    return std::nullopt;
  }
  Save save;
  // A file without a version predates versioning: read as 0 so Migrate replaces it.
  if (!root.contains("version")) save.version = 0;
  MemberReader reader(root, "");
  reader.Int("numMaxLifeItems", save.numMaxLifeItems);
  // Keeps MaxLife at 6, 8 or 10: a stored 5 becomes 2, giving 10 half hearts instead of 16.
  if (save.numMaxLifeItems < 0 || save.numMaxLifeItems > Save::MAX_LIFE_ITEMS) {
    int clamped = std::clamp(save.numMaxLifeItems, 0, Save::MAX_LIFE_ITEMS);
    engine::Log::Warning("save.json: member \"numMaxLifeItems\" is out of range ({0}); using {1}.",
                         save.numMaxLifeItems, clamped);
    save.numMaxLifeItems = clamped;
  }
  if (const Json* map = reader.Object("map")) {
    MemberReader(*map, "map").Int("currentWaypointIndex", save.map.currentWaypointIndex);
  }
  // Finds nothing when the file has no version, so the 0 set above survives and reaches Migrate.
  reader.Int("version", save.version);
  reader.EnumValue("gender", save.gender, LAST_GENDER);
  if (const Json* levels = reader.Array("levels")) ReadLevels(*levels, save.levels);
  if (const Json* items = reader.Object("items")) ReadInventory(*items, save.items);
  if (const Json* rewards = reader.Array("rewards")) ReadItemList(*rewards, "rewards", save.rewards);
  // Goes through a local and a direct assignment rather than SetGold, so onGoldChanged is not
  // raised. 150000 is cut to 99999 without a warning, while a negative amount is kept.
  int gold = save.gold;
  reader.Int("gold", gold);
  save.gold = std::min(gold, Save::MAX_GOLD);
  reader.Int("numMistakes", save.numMistakes);
  reader.Int("numBeaten", save.numBeaten);
  if (const Json* prefs = reader.Object("preferences")) ReadPreferences(*prefs, save.preferences);
  return save;
}
