/*
 * Holds the unlock state in one process-wide object, loaded from the achievements file on first
 * use. The CheckUnlocks methods test a save and call Unlock, which marks the record, appends it to
 * the unlock order, writes the whole list and then raises the signal. Loading goes straight to the
 * records instead of through Unlock, so achievements from earlier runs are neither written again
 * nor announced again.
 */
#include "persistence/achievements.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/file_aside.h"
#include "persistence/save.h"

namespace {

struct State {
  bool initialized = false;
  std::array<AchievementData, AchievementIDs::COUNT> data;
  std::vector<std::string> unlockOrder;  // the file keeps the order of first unlock
  bool unsaved = false;                  // the last write failed: the file lags behind memory

  // Fills in the ids at construction, so Find can match them before any file has been read.
  State() { Clear(); }
  void Clear() {
    for (int i = 0; i < AchievementIDs::COUNT; ++i) data[static_cast<size_t>(i)] = {AchievementIDs::ALL[i], false};
    unlockOrder.clear();
    unsaved = false;
  }
  // The pointer stays valid because the array never changes size; Clear only resets the records in
  // place.
  AchievementData* Find(std::string_view id) {
    for (AchievementData& a : data) {
      if (a.id == id) return &a;
    }
    return nullptr;
  }
};

State& S() {
  static State state;
  return state;
}

// The public entry points that need loaded data go through here. Init itself must use S(), as
// calling Ready before the flag is set would recurse.
State& Ready() {
  State& s = S();
  if (!s.initialized) Achievements::Init();
  return s;
}

void Load(State& s) {
  const char* file = Achievements::ACHIEVEMENTS_FILE;
  engine::Storage::RemoveStaleTemporaries(file);
  // A missing file is the normal first run: nothing is logged and every record stays locked.
  if (!engine::Storage::Exists(file)) return;
  std::optional<std::string> text = engine::Storage::ReadText(file);
  if (!text) {
    FileAside::MoveAndReport(file, "could not be read", "achievements are counted from none");
    return;
  }
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // it ends in the same move aside as a file of the wrong shape.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  const nlohmann::json* list = nullptr;
  if (root.is_object()) {
    auto it = root.find("unlocked");
    if (it != root.end() && it->is_array()) list = &*it;
  }
  if (list == nullptr) {
    FileAside::MoveAndReport(file, "is not a list of unlocked achievements", "achievements are counted from none");
    return;
  }
  for (const nlohmann::json& entry : *list) {
    AchievementData* a = entry.is_string() ? s.Find(entry.get<std::string>()) : nullptr;
    if (a == nullptr) {
      // An unknown entry is not kept in unlockOrder either, so it disappears from the file at the
      // next write.
      engine::Log::Warning("{0}: {1} is not an achievement; ignored.", file, entry.dump());
      continue;
    }
    // A repeated id counts once and keeps its first place in the order.
    if (a->unlocked) continue;
    a->unlocked = true;
    s.unlockOrder.push_back(a->id);
  }
}

}  // namespace

void Achievements::Init() {
  State& s = S();
  s.Clear();
  s.initialized = true;
  Load(s);
}

void Achievements::ResetAll() {
  State& s = Ready();
  // Clear leaves the initialized flag set, so the old file is not read back before the empty list
  // replaces it.
  s.Clear();
  WriteFile();
}

void Achievements::WriteIfUnsaved() {
  // Uses S() and not Ready(), so closing the game without having touched achievements does not
  // load the file.
  if (S().initialized && S().unsaved) WriteFile();
}

bool Achievements::WriteFile() {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["unlocked"] = S().unlockOrder;
  // A failed write sets the flag and the next successful one clears it, which is what
  // WriteIfUnsaved relies on.
  S().unsaved = !engine::Storage::WriteTextAtomic(ACHIEVEMENTS_FILE, root.dump());
  return !S().unsaved;
}

void Achievements::Unlock(std::string_view id) {
  State& s = Ready();
  AchievementData* a = s.Find(id);
  if (a == nullptr) {
    engine::Log::Warning("Unknown achievement \"{0}\".", id);
    return;
  }
  if (a->unlocked) return;
  a->unlocked = true;
  s.unlockOrder.push_back(a->id);
  engine::Log::Info("Achievement unlocked: {0}", a->id);
  // Kept in memory even if the write fails; the next unlock, or the game closing, writes the
  // whole list again.
  WriteFile();
  // Raised last, so a handler that calls IsUnlocked already gets true, and one that unlocks the
  // same id again returns early.
  onUnlocked().Invoke(a->id);
}

bool Achievements::IsUnlocked(std::string_view id) {
  AchievementData* a = Ready().Find(id);
  return a != nullptr && a->unlocked;
}

const std::array<AchievementData, AchievementIDs::COUNT>& Achievements::All() { return Ready().data; }

engine::Signal<const std::string&>& Achievements::onUnlocked() {
  static engine::Signal<const std::string&> signal;
  return signal;
}

void Achievements::CheckUnlocks_Levels(const Save& save) {
  for (const LevelAchievement& level : LEVEL_ACHIEVEMENTS) {
    // Asking again for a level already rewarded is cheap: Unlock returns before writing or
    // announcing.
    if (save.IsLevelDone(level.levelName)) Unlock(level.id);
  }
  char name[24];  // room for any int: -O1 builds warn otherwise
  for (int i = 1; i <= QUEST_COUNT; ++i) {
    // The two-digit padding is part of the level name: 1 gives quest_01 and 20 gives quest_20.
    std::snprintf(name, sizeof name, "quest_%02d", i);
    // One unfinished quest settles the matter, so the return skips the unlock below the loop.
    if (!save.IsLevelDone(name)) return;
  }
  Unlock(AchievementIDs::ALL_QUESTS);
}

void Achievements::CheckUnlocks_Gold(const Save& save) {
  if (save.Gold() == 0) Unlock(AchievementIDs::BROKE);
  if (save.Gold() >= SAVY_GOLD) Unlock(AchievementIDs::SAVY);
}

void Achievements::CheckUnlocks_Items(const Save& save) {
  if (save.MaxLife() == 10) Unlock(AchievementIDs::MAX_HEART);
  if (save.Inventory().IsFull()) Unlock(AchievementIDs::FULL_INVENTORY);
}

void Achievements::CheckUnlocks_GoldAndItems(const Save& save) {
  CheckUnlocks_Gold(save);
  CheckUnlocks_Items(save);
}

void Achievements::CheckUnlocks_GameStats(const Save& save) {
  if (save.numBeaten >= BEATEN_FOR_ACHIEVEMENT) Unlock(AchievementIDs::BEATEN);
  if (save.numMistakes >= MISTAKES_FOR_ACHIEVEMENT) Unlock(AchievementIDs::MISTAKES);
}
