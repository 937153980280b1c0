/*
 * Reads and writes preferences in four typed lists that belong to the save data. Init supplies a
 * getter for that data and a callback that saves it; every access then goes through Data(), which
 * gives null while the store is disconnected. Each type has its own list, so a key set as an int
 * is not found by GetFloat.
 */
#include "persistence/player_prefs_save.h"

#include <cmath>
#include <utility>

#include "engine/log.h"

PlayerPrefsSave::DataGetter PlayerPrefsSave::s_dataGetter;
PlayerPrefsSave::SaveCallback PlayerPrefsSave::s_saveCallback;
bool PlayerPrefsSave::s_initialized = false;

namespace {

// All of them: a file written by hand may repeat a key.
template <class Entry>
void EraseKey(std::vector<Entry>& list, std::string_view key) {
  std::erase_if(list, [key](const Entry& e) { return e.id == key; });
}

// Overwrites the first entry with this key and leaves any repeats after it alone; with no match a
// new entry goes at the end, so existing entries keep their order.
template <class Entry, class Value>
void SetIn(std::vector<Entry>& list, std::string_view key, Value&& value) {
  for (Entry& e : list) {
    if (e.id == key) {
      e.value = std::forward<Value>(value);
      return;
    }
  }
  list.push_back(Entry{std::string(key), std::forward<Value>(value)});
}

}  // namespace

void PlayerPrefsSave::Init(DataGetter dataGetter, SaveCallback saveCallback) {
  s_dataGetter = std::move(dataGetter);
  s_saveCallback = std::move(saveCallback);
  // An empty std::function compares equal to nullptr. Checking both here lets Data() and Save()
  // call them without further tests, since calling an empty one throws.
  s_initialized = s_dataGetter != nullptr && s_saveCallback != nullptr;
}

// Fetched again on each call and not stored, so when the getter starts returning another save's
// data, the next access already uses it.
PlayerPrefsSaveData* PlayerPrefsSave::Data() { return s_initialized ? &s_dataGetter() : nullptr; }

int PlayerPrefsSave::GetInt(std::string_view key, int defaultValue) {
  const PlayerPrefsSaveData::IntValue* entry = nullptr;
  PlayerPrefsSaveData* data = Data();
  // as_const selects the const FindInt, which matches the pointer to const that receives the
  // entry. That pointer is read only after a successful find.
  return data != nullptr && std::as_const(*data).FindInt(key, entry) ? entry->value : defaultValue;
}

float PlayerPrefsSave::GetFloat(std::string_view key, float defaultValue) {
  const PlayerPrefsSaveData::FloatValue* entry = nullptr;
  PlayerPrefsSaveData* data = Data();
  return data != nullptr && std::as_const(*data).FindFloat(key, entry) ? entry->value : defaultValue;
}

// Returns a copy, so the result stays valid when the entry is later changed or deleted.
std::string PlayerPrefsSave::GetString(std::string_view key, std::string_view defaultValue) {
  const PlayerPrefsSaveData::StringValue* entry = nullptr;
  PlayerPrefsSaveData* data = Data();
  if (data != nullptr && std::as_const(*data).FindString(key, entry)) return entry->value;
  return std::string(defaultValue);
}

void PlayerPrefsSave::SetInt(std::string_view key, int value) {
  if (PlayerPrefsSaveData* data = Data()) SetIn(data->IntValues, key, value);
}

void PlayerPrefsSave::SetFloat(std::string_view key, float value) {
  // Tested before the data is fetched, so the warning appears even while the store is
  // disconnected, and an existing value for the key is kept.
  if (!std::isfinite(value)) {
    engine::Log::Warning("PlayerPrefs: the value for \"{0}\" is not a finite number; not stored.", key);
    return;
  }
  if (PlayerPrefsSaveData* data = Data()) SetIn(data->FloatValues, key, value);
}

void PlayerPrefsSave::SetString(std::string_view key, std::string_view value) {
  if (PlayerPrefsSaveData* data = Data()) SetIn(data->StringValues, key, std::string(value));
}

bool PlayerPrefsSave::HasKey(std::string_view key) {
  PlayerPrefsSaveData* data = Data();
  if (data == nullptr) return false;
  const PlayerPrefsSaveData& d = *data;
  const PlayerPrefsSaveData::BoolValue* b = nullptr;
  const PlayerPrefsSaveData::IntValue* i = nullptr;
  const PlayerPrefsSaveData::FloatValue* f = nullptr;
  const PlayerPrefsSaveData::StringValue* s = nullptr;
  // The four pointers exist only because the Find methods need somewhere to put the entry; the
  // search stops at the first list that has the key.
  return d.FindBool(key, b) || d.FindInt(key, i) || d.FindFloat(key, f) || d.FindString(key, s);
}

void PlayerPrefsSave::DeleteKey(std::string_view key) {
  PlayerPrefsSaveData* data = Data();
  if (data == nullptr) return;
  // The same key may be present under several types, so it is removed from every list. Otherwise
  // HasKey could still report it after deletion.
  EraseKey(data->BoolValues, key);
  EraseKey(data->IntValues, key);
  EraseKey(data->FloatValues, key);
  EraseKey(data->StringValues, key);
}

void PlayerPrefsSave::DeleteAll() {
  PlayerPrefsSaveData* data = Data();
  if (data == nullptr) return;
  // Empties the lists inside the save data without replacing the object, and does not write the
  // file; that waits for Save().
  data->BoolValues.clear();
  data->IntValues.clear();
  data->FloatValues.clear();
  data->StringValues.clear();
}

void PlayerPrefsSave::Save() {
  // Does nothing while disconnected, so callers such as Options::Save need no check of their own.
  if (s_initialized) s_saveCallback();
}
