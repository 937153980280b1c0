/*
 * Backs the eight typed lookups with one linear search over the matching list, so bool, int, float
 * and string entries follow the same rules. A public method passes its list to FindInto, which
 * calls FindIn and sets the caller's pointer on a match. That pointer leads into the vector
 * itself, so adding or removing entries can leave it dangling.
 */
#include "persistence/player_prefs_save_data.h"

namespace {

template <class Entry>
Entry* FindIn(std::vector<Entry>& list, std::string_view id) {
  for (Entry& e : list) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

template <class Entry>
const Entry* FindIn(const std::vector<Entry>& list, std::string_view id) {
  for (const Entry& e : list) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

// List and Entry are deduced separately, so a const vector pairs with a pointer to const and one
// body serves both the const and the non-const methods.
template <class List, class Entry>
bool FindInto(List& list, std::string_view id, Entry*& entry) {
  Entry* found = FindIn(list, id);
  if (found == nullptr) return false;
  entry = found;
  return true;
}

}  // namespace

bool PlayerPrefsSaveData::FindBool(std::string_view id, BoolValue*& entry) { return FindInto(BoolValues, id, entry); }
bool PlayerPrefsSaveData::FindInt(std::string_view id, IntValue*& entry) { return FindInto(IntValues, id, entry); }
bool PlayerPrefsSaveData::FindFloat(std::string_view id, FloatValue*& entry) {
  return FindInto(FloatValues, id, entry);
}
bool PlayerPrefsSaveData::FindString(std::string_view id, StringValue*& entry) {
  return FindInto(StringValues, id, entry);
}
bool PlayerPrefsSaveData::FindBool(std::string_view id, const BoolValue*& entry) const {
  return FindInto(BoolValues, id, entry);
}
bool PlayerPrefsSaveData::FindInt(std::string_view id, const IntValue*& entry) const {
  return FindInto(IntValues, id, entry);
}
bool PlayerPrefsSaveData::FindFloat(std::string_view id, const FloatValue*& entry) const {
  return FindInto(FloatValues, id, entry);
}
bool PlayerPrefsSaveData::FindString(std::string_view id, const StringValue*& entry) const {
  return FindInto(StringValues, id, entry);
}
