/*
 * Builds a Quest from a JSON record. Load fetches the record by id and gives none if it fails
 * IsLevelRecord; otherwise FromRecord fills the fields one by one and Load adds the id. A bad
 * enumeration or a negative reward is logged and falls back to its default, so one faulty field
 * doesn't cost the whole quest. The names of the record become numbers through the two tables,
 * where a name's position is its value.
 */
#include "content/quest.h"

#include "content/level_content.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

namespace {

// The position is cast straight to Quest::Condition, so the order must match that enum: "Perfect"
// at index 3 becomes Condition::Perfect = 3.
constexpr const char* CONDITION_NAMES[] = {"None", "Timer", "NoItem", "Perfect", "Troll"};
// Positions are cast to ItemID in the same way; a new name has to sit at the index equal to its
// item's value.
constexpr const char* ITEM_NAMES[] = {"None", "HeartHalf", "Heart", "Ice", "Fire", "Thunder", "AdditionalHeart"};

// A name from `names`, or a plain integer (kept even outside the list: a condition out of range
// reads as the default text).
template <size_t N>
bool ReadEnum(const nlohmann::ordered_json& json, const char* field, const char* const (&names)[N],
              const std::string& fileName, int& out) {
  // An absent field is optional: no warning, and `out` stays untouched.
  if (!json.contains(field)) return false;
  const auto& v = json[field];
  if (v.is_number_integer()) {
    out = v.get<int>();
    return true;
  }
  if (v.is_string()) {
    const auto name = v.get<std::string>();
    for (size_t i = 0; i < N; ++i) {
      if (name == names[i]) {
        out = static_cast<int>(i);
        return true;
      }
    }
  }
  // Reached by unknown strings and also by other JSON types, such as 1.5 or true.
  engine::Log::Warning("{0}: field \"{1}\" names no known value; using its default.", fileName, field);
  return false;
}

DialogData ReadDialog(const nlohmann::ordered_json& json, const char* field, const std::string& fileName) {
  if (!json.contains(field)) {
    engine::Log::Warning("{0}: field \"{1}\" is missing; the dialog is empty.", fileName, field);
    return {};
  }
  return DialogData::FromRecord(json[field], fileName + " " + field);
}

}  // namespace

std::string Quest::ConditionText() const {
  switch (condition) {
    case Condition::Timer:
      return engine::Localization::Translate("quest_condition_timer");
    case Condition::NoItem:
      return engine::Localization::Translate("quest_condition_noitem");
    case Condition::Perfect:
      return engine::Localization::Translate("quest_condition_perfect");
    case Condition::Troll:
      return engine::Localization::Translate("quest_condition_troll");
    default:
      return engine::Localization::Translate("quest_condition_default");
  }
}

std::string Quest::LocalizedCharacterName() const { return engine::Localization::Translate(characterName); }

Quest Quest::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  Quest quest;
  RecordReader r(json, fileName);
  int condition = 0;
  if (ReadEnum(json, "condition", CONDITION_NAMES, fileName, condition)) quest.condition = Condition(condition);
  if (r.Has("timeLimit")) r.Read("timeLimit", quest.timeLimit);
  int item = 0;
  if (ReadEnum(json, "rewardItem", ITEM_NAMES, fileName, item)) {
    // ReadEnum lets integers through unchecked, so a record holding -1 gets this far and must be
    // stopped before the cast.
    if (item >= 0 && item <= static_cast<int>(ItemID::AdditionalHeart)) {
      quest.rewardItem = static_cast<ItemID>(item);
    } else {
      engine::Log::Warning("{0}: reward item {1} is not an item; no item is given.", fileName, item);
    }
  }
  if (r.Has("rewardGold")) r.Read("rewardGold", quest.rewardGold);
  if (quest.rewardGold < 0) {
    engine::Log::Warning("{0}: reward gold {1} is below 0; using 0.", fileName, quest.rewardGold);
    quest.rewardGold = 0;
  }
  r.Read("characterName", quest.characterName);
  // Must be read before the fail and done dialogs are made below, since they copy it.
  if (r.Has("portrait")) r.Read("portrait", quest.portrait);
  if (quest.condition == Condition::Timer && quest.timeLimit <= 0) {
    engine::Log::Warning("{0}: a Timer quest needs a time limit above 0 seconds.", fileName);
  }
  quest.intro = ReadDialog(json, "intro", fileName);
  quest.outro = ReadDialog(json, "outro", fileName);
  // The giver says these two as well: same portrait, on the same side as their other lines.
  quest.fail.AddPart(FAIL_TEXT_ID).portrait = quest.portrait;
  quest.done.AddPart(DONE_TEXT_ID).portrait = quest.portrait;
  return quest;
}

std::optional<Quest> Quest::Load(std::string_view id) {
  const std::string path = RESOURCE_FOLDER + std::string(id);
  engine::JsonResource resource = engine::Resources::LoadJson(path);
  if (!IsLevelRecord(resource, path)) return std::nullopt;
  Quest quest = FromRecord(resource.value, resource.file);
  // FromRecord knows only the file name, so the id is filled in here.
  quest.id = std::string(id);
  return quest;
}
