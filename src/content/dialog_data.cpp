/*
 * Builds a dialog's list of lines, by hand through AddPart or from a JSON record. FromRecord reads
 * storyName before the parts, since generated text keys are made from it. Load adds the resource
 * lookup in front.
 */
#include "content/dialog_data.h"

#include <cstdio>

#include "content/level_content.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

DialogPartData& DialogData::AddPart() {
  char number[16];
  // The size is taken before the part is added: an empty list gives 01, nine parts give 10, and 99
  // give 100.
  std::snprintf(number, sizeof(number), "%02d", static_cast<int>(parts.size()) + 1);
  return AddPart(storyName + "_" + number);
}

DialogPartData& DialogData::AddPart(std::string textID) {
  // The returned reference points into the vector, and adding another part may move the elements,
  // so fill one part before adding the next.
  DialogPartData& part = parts.emplace_back();
  part.textID = std::move(textID);
  return part;
}

DialogData DialogData::FromRecord(const nlohmann::ordered_json& json, const std::string& fileName) {
  DialogData dialog;
  RecordReader r(json, fileName);
  if (r.Has("storyName")) r.Read("storyName", dialog.storyName);
  if (!json.is_object() || !json.contains("parts") || !json["parts"].is_array()) {
    engine::Log::Warning("{0}: field \"parts\" should be a list of lines; the dialog is empty.", fileName);
    return dialog;
  }
  int index = 0;
  for (const auto& entry : json["parts"]) {
    const std::string where = fileName + " parts[" + std::to_string(index++) + "]";
    if (!entry.is_object()) {
      engine::Log::Warning("{0}: a line should be an object; it is skipped.", where);
      continue;
    }
    RecordReader p(entry, where);
    // Numbers follow the parts kept, not the place in the record: an unkeyed line, a skipped entry
    // and another unkeyed line give _01 and _02, while warnings about the last say parts[2].
    DialogPartData& part = p.Has("textID") ? dialog.AddPart({}) : dialog.AddPart();
    if (p.Has("textID")) p.Read("textID", part.textID);
    if (p.Has("charaNameID")) p.Read("charaNameID", part.charaNameID);
    if (p.Has("sound")) p.Read("sound", part.sound);
    if (p.Has("portrait")) p.Read("portrait", part.portrait);
  }
  return dialog;
}

std::optional<DialogData> DialogData::Load(std::string_view id) {
  const std::string path = RESOURCE_FOLDER + std::string(id);
  engine::JsonResource resource = engine::Resources::LoadJson(path);
  if (!IsLevelRecord(resource, path)) return std::nullopt;
  return FromRecord(resource.value, resource.file);
}
