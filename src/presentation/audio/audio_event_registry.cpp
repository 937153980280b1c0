/*
 * Builds the event list from JSON. LoadResource reads the record and passes it to Load, which
 * makes one event per usable entry, gets its clips from the SfxLibrary and appends it to
 * eventList. FindEventByID then searches that list from the front. A bad entry costs only itself,
 * and loading again adds to the list instead of replacing it.
 */
#include "presentation/audio/audio_event_registry.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "presentation/audio/sfx_library.h"

using engine::Log;

namespace {

// A number or [min, max], each in `limit`; anything else keeps the default with a warning.
FloatRange ReadRange(const nlohmann::ordered_json& entry, const char* field, std::string_view id,
                     std::string_view fileName, float limitMax) {
  // Starts as 1 to 1, which is what a missing or rejected field ends up with.
  FloatRange range;
  auto it = entry.find(field);
  if (it == entry.end()) return range;
  auto valid = [&](const nlohmann::ordered_json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<float>() >= 0 && v.get<float>() <= limitMax;
  };
  // A single number gives min equal to max, which Pick returns without a draw. For pitch, [0.96,
  // 1.04] passes, while [1.04, 0.96] fails the order test and falls through to the warning.
  if (valid(*it)) {
    range.min = range.max = it->get<float>();
  } else if (it->is_array() && it->size() == 2 && valid((*it)[0]) && valid((*it)[1]) &&
             (*it)[0].get<float>() <= (*it)[1].get<float>()) {
    range.min = (*it)[0].get<float>();
    range.max = (*it)[1].get<float>();
  } else {
    Log::Warning("{0}: event {1} has a bad \"{2}\" (a number or [min, max] in 0..{3}); 1 is used.", fileName, id, field,
                 limitMax);
  }
  return range;
}

}  // namespace

AudioEvent* AudioEventRegistry::FindEventByID(std::string_view ID) const {
  for (const Item& item : eventList) {
    // The list keeps ownership: the pointer is good only while the item's event is held.
    if (item.ID == ID) return item.audioEvent.get();
  }
  return nullptr;
}

void AudioEventRegistry::Load(const nlohmann::ordered_json& json, std::string_view fileName, SfxLibrary& clips) {
  auto list = json.is_object() ? json.find("eventList") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Log::Error("{0}: no \"eventList\" array.", fileName);
    return;
  }
  for (const auto& entry : *list) {
    // The key is tested before operator[], which must not be given a missing key on a const
    // object.
    if (!entry.is_object() || !entry.contains("ID") || !entry["ID"].is_string()) {
      Log::Warning("{0}: an event without an \"ID\" is skipped.", fileName);
      continue;
    }
    const std::string id = entry["ID"].get<std::string>();
    std::shared_ptr<AudioEvent> event;
    // "clip" wins when an entry has both fields; an empty "clips" array counts as having neither.
    if (auto clip = entry.find("clip"); clip != entry.end() && clip->is_string()) {
      auto basic = std::make_shared<AudioEventBasic>();
      basic->clip = clips.Get(clip->get<std::string>());
      event = basic;
    } else if (auto many = entry.find("clips"); many != entry.end() && many->is_array() && !many->empty()) {
      auto random = std::make_shared<AudioEventRandom>();
      for (const auto& name : *many) {
        if (name.is_string()) {
          random->clips.push_back(clips.Get(name.get<std::string>()));
        } else {
          Log::Warning("{0}: event {1} lists a clip that is not a name.", fileName, id);
        }
      }
      event = random;
    } else {
      Log::Warning("{0}: event {1} has neither \"clip\" nor \"clips\"; it is skipped.", fileName, id);
      continue;
    }
    event->pitch = ReadRange(entry, "pitch", id, fileName, 4.0f);
    event->volume = ReadRange(entry, "volume", id, fileName, 1.0f);
    if (auto group = entry.find("mixerGroup"); group != entry.end()) {
      // Names are resolved here, once, so the mixer must have its groups before the events are
      // loaded. An entry without the field gets no group and no warning.
      event->mixerGroup = group->is_string() ? engine::Audio::mixer().FindGroup(group->get<std::string>()) : nullptr;
      if (event->mixerGroup == nullptr) Log::Warning("{0}: event {1} names an unknown mixer group.", fileName, id);
    }
    // Looked up before the append, or each entry would find itself. A repeated one is still
    // stored, behind the first.
    if (FindEventByID(id) != nullptr)
      Log::Warning("{0}: event {1} is listed twice; the first one is used.", fileName, id);
    eventList.push_back({id, std::move(event)});
  }
}

bool AudioEventRegistry::LoadResource(SfxLibrary& clips) {
  engine::JsonResource json = engine::Resources::LoadJson(RESOURCE);
  if (!json.ok()) {
    Log::Error("The sound events \"{0}\" could not be read: {1}", RESOURCE,
               json.status == engine::JsonResource::Status::Missing ? "missing" : json.message);
    return false;
  }
  Load(json.value, json.file, clips);
  return true;
}
