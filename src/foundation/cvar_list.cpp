/*
 * Keeps one tuning record for the whole program and loads it from JSON on the first Get. The
 * record and its read flag sit in one static state that Get, Reload and Override all work through.
 * That state owns what Get returns, so a pointer must not be kept across a Reload or Override.
 * Callers must also handle nullptr.
 */
#include "foundation/cvar_list.h"

#include <memory>

#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/record_reader.h"

namespace {

// The record and whether it was read: a missing or malformed record is read (and logged) once,
// not again on every Get.
struct TuningState {
  std::unique_ptr<CVarList> record;
  bool read = false;
};

TuningState& State() {
  static TuningState state;
  return state;
}

std::unique_ptr<CVarList> LoadRecord() {
  engine::JsonResource res = engine::Resources::LoadJson(CVarList::ASSET_NAME);
  // A missing resource gives nullptr without an error logged here; one that is present but
  // unreadable or not a JSON object is reported.
  if (res.status == engine::JsonResource::Status::Missing) return nullptr;
  if (!res.ok() || !res.value.is_object()) {
    engine::Log::Error("{0} is not a tuning record: {1}", res.file, res.message);
    return nullptr;
  }
  // A new record already holds the class defaults before the reads begin.
  auto record = std::make_unique<CVarList>();
  RecordReader r(res.value, res.file);
  r.Read("initialGold", record->initialGold);
  r.Read("monsterDamage", record->monsterDamage);
  r.Read("maxDropPerLevel", record->maxDropPerLevel);
  // Four entries, one for each index IndexFromGridWidth can return.
  r.ReadArray("noDropBeforeTime", record->noDropBeforeTime, 4);
  r.Read("dropPeriod", record->dropPeriod);
  r.Read("dropChanceEachPeriod", record->dropChanceEachPeriod);
  r.ReadArray("dropLifeTime", record->dropLifeTime, 4);
  r.Read("dropBlinkTime", record->dropBlinkTime);
  r.Read("gridNumberColor", record->gridNumberColor);
  r.Read("gridNumberColorDone", record->gridNumberColorDone);
  r.Read("gridNumberColorSelected", record->gridNumberColorSelected);
  r.Read("gridNumberColorDoneSelected", record->gridNumberColorDoneSelected);
  r.Read("gridSideColorSelected", record->gridSideColorSelected);
  r.Read("winAnimDelay", record->winAnimDelay);
  r.Read("winAnimGridLineColor", record->winAnimGridLineColor);
  r.Read("bossPercentAttackLostOnHit", record->bossPercentAttackLostOnHit);
  r.Read("bossSpecialAttackChance", record->bossSpecialAttackChance);
  r.Read("specialProjectileDuration", record->specialProjectileDuration);
  r.Read("backgroundMonstersColor", record->backgroundMonstersColor);
  r.Read("backgroundMonstersScale", record->backgroundMonstersScale);
  r.Read("fontMonsterScale", record->fontMonsterScale);
  r.Read("defaultMissChance", record->defaultMissChance);
  r.Read("defaultCriticalChance", record->defaultCriticalChance);
  r.Read("chestMaxPenalty", record->chestMaxPenalty);
  r.Read("hoverAnimSpeed", record->hoverAnimSpeed);
  r.Read("hoverAnimAmplitude", record->hoverAnimAmplitude);
  return record;
}

}  // namespace

const CVarList* CVarList::Get() {
  TuningState& state = State();
  if (!state.read) {
    state.record = LoadRecord();
    // Set even when loading gave nullptr, so a failed load is not repeated until Reload clears the
    // flag.
    state.read = true;
  }
  return state.record.get();
}

void CVarList::Reload() {
  State().record.reset();
  State().read = false;
}

void CVarList::Override(const CVarList& record) {
  // The copy is made before the old record is freed, so passing *Get() works.
  State().record = std::make_unique<CVarList>(record);
  State().read = true;
}

int CVarList::IndexFromGridWidth(int width) {
  switch (width) {
    case 5:
      return 0;
    case 10:
      return 1;
    case 15:
      return 2;
    case 20:
      return 3;
    default:
      // Index 0 keeps lookups inside the four-element arrays for an unexpected width.
      return 0;
  }
}
