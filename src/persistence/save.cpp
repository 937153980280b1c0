#include "persistence/save.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/file_aside.h"
#include "persistence/save_json.h"

std::string Save::s_filePath;
bool Save::s_initialized = false;

Save::Save(int saveVersion) : version(saveVersion) {}

void Save::Init() {
  if (s_initialized) return;
  s_initialized = true;
  s_filePath = engine::Storage::DataPath(SAVE_FILE);
}

const std::string& Save::FilePath() {
  Init();
  return s_filePath;
}

Save Save::Read() {
  Init();
  engine::Storage::RemoveStaleTemporaries(SAVE_FILE);
  if (!engine::Storage::Exists(SAVE_FILE)) return Save(LAST_SAVE_VERSION);
  std::optional<std::string> text = engine::Storage::ReadText(SAVE_FILE);
  if (!text) {
    FileAside::MoveAndReport(SAVE_FILE, "could not be read", "a new save was started");
    return Save(LAST_SAVE_VERSION);
  }
  std::string problem;
  std::optional<Save> save = FromText(*text, &problem);
  if (!save) {
    FileAside::MoveAndReport(SAVE_FILE, "is not a valid save (" + problem + ")", "a new save was started");
    return Save(LAST_SAVE_VERSION);
  }
  return Migrate(std::move(*save));
}

Save Save::Migrate(Save fromSave) {
  if (fromSave.version <= 1) {
    engine::Log::Info("save.json has version {0}; a new save replaces it.", fromSave.version);
    return Save(LAST_SAVE_VERSION);
  }
  return fromSave;
}

bool Save::Write() const {
  Init();
  return engine::Storage::WriteTextAtomic(SAVE_FILE, ToText());
}

std::string Save::ToText() const { return SaveJson::Write(*this); }

std::optional<Save> Save::FromText(std::string_view text, std::string* problem) {
  return SaveJson::Read(text, problem);
}

Save::LevelSave& Save::GetLevel(std::string_view id) {
  for (LevelSave& level : levels) {
    if (level.id == id) return level;
  }
  levels.push_back(LevelSave{std::string(id), false, Rank::None});
  return levels.back();
}

bool Save::IsLevelDone(std::string_view id) const {
  for (const LevelSave& level : levels) {
    if (level.id == id) return level.done;
  }
  return false;
}

void Save::SetGold(int value) {
  gold = std::min(value, MAX_GOLD);
  onGoldChanged.Invoke(gold);
}

void Save::AddMaxLifeItem() {
  if (numMaxLifeItems < MAX_LIFE_ITEMS) ++numMaxLifeItems;
}

bool Save::HasReward(ItemID item) const { return std::find(rewards.begin(), rewards.end(), item) != rewards.end(); }

int Save::CountReward(ItemID item) const { return static_cast<int>(std::count(rewards.begin(), rewards.end(), item)); }

void Save::RemoveReward(ItemID item) {
  auto it = std::find(rewards.begin(), rewards.end(), item);
  if (it != rewards.end()) rewards.erase(it);
}

int Save::GetCompletionPercent() const {
  int done = 0;
  for (const LevelSave& level : levels) {
    if (level.done) ++done;
  }
  // Single precision on purpose: 119 of 120 must read 99, not round up.
  float ratio = static_cast<float>(done) / static_cast<float>(COMPLETION_LEVEL_COUNT);
  return static_cast<int>(ratio * 100.0f);
}

bool Save::operator==(const Save& other) const {
  return numMaxLifeItems == other.numMaxLifeItems && map == other.map && version == other.version &&
         gender == other.gender && levels == other.levels && items == other.items && rewards == other.rewards &&
         gold == other.gold && numMistakes == other.numMistakes && numBeaten == other.numBeaten &&
         preferences == other.preferences;
}
