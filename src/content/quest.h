#pragma once
// A quest offered at a level of the map: a character asks the hero to solve the level under an
// extra condition, for a reward in gold and an item. Read from "Map/Quests/<id>" records; the
// intro and outro dialogs are written in the record, the fail and already-done dialogs are made
// when it is read.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "content/dialog_data.h"
#include "foundation/item_id.h"

class Quest {
 public:
  // Only Timer, NoItem and Perfect are checked by the level; Troll and None are just their text.
  enum class Condition { None = 0, Timer = 1, NoItem = 2, Perfect = 3, Troll = 4 };

  static constexpr const char* RESOURCE_FOLDER = "Map/Quests/";
  static constexpr const char* FAIL_TEXT_ID = "pnj_outro_fail";
  static constexpr const char* DONE_TEXT_ID = "pnj_intro_already_done";

  std::string id;  // the record's name, for error lines
  Condition condition = Condition::None;
  int timeLimit = 0;  // seconds, for Timer
  ItemID rewardItem = ItemID::None;
  int rewardGold = 0;
  std::string characterName;  // text key of the quest giver's name
  std::string portrait;       // the quest giver's portrait (sprite path), shown with the made dialogs
  DialogData intro;
  DialogData outro;
  DialogData fail;
  DialogData done;

  std::string ConditionText() const;
  std::string LocalizedCharacterName() const;

  // "Map/Quests/<id>"; none (with an error line) when it is missing or not an object.
  static std::optional<Quest> Load(std::string_view id);
  // Enumerations may be written by name ("Timer", "Heart") or by value. Unknown names, and a
  // Timer quest without a positive time limit, log a warning naming the file.
  static Quest FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
};
