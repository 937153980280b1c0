#pragma once
// One story dialog: its lines in order, each with a text key, an optional speaker, portrait and
// sound. Read from "Map/Dialogs/<id>" records, or written inline in a quest record.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DialogPartData {
  std::string textID;
  std::string charaNameID;  // empty: no speaker name
  std::string sound;        // sound event id; empty = none
  std::string portrait;     // sprite resource path, or HERO_PORTRAIT; empty = none

  // Stands for the portrait of the hero the player chose (the boy's or the girl's).
  static constexpr const char* HERO_PORTRAIT = "hero";

  // The hero's lines ("hero" anywhere in the speaker's key) show their portrait on the left.
  bool IsLeft() const { return !charaNameID.empty() && charaNameID.find("hero") != std::string::npos; }
};

class DialogData {
 public:
  std::string storyName = "dialog";
  std::vector<DialogPartData> parts;

  // A part keyed storyName + "_" + its 1-based number on at least two digits ("dialog_01").
  DialogPartData& AddPart();
  DialogPartData& AddPart(std::string textID);

  static constexpr const char* RESOURCE_FOLDER = "Map/Dialogs/";
  // "Map/Dialogs/<id>"; none (with an error line) when it is missing or not a dialog.
  static std::optional<DialogData> Load(std::string_view id);
  // A part without "textID" is numbered as AddPart() does. Mistyped fields log a warning naming
  // the file and keep their default; a part that is not an object is skipped with a warning.
  static DialogData FromRecord(const nlohmann::ordered_json& json, const std::string& fileName);
};
