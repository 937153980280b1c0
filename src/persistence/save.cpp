/*
 * Holds the player's progress in memory and moves it between that object and one JSON file. Read
 * parses the text through SaveJson, sets unusable files aside and lets Migrate decide whether the
 * content is kept; Write goes the opposite way and reports its outcome to SaveWriteStatus. The
 * path, the init flag and the newer-format marker are static, so a marker set by Read binds the
 * next Write of any Save object.
 */
#include "persistence/save.h"

#include <algorithm>
#include <ctime>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/file_aside.h"
#include "persistence/save_json.h"
#include "persistence/save_write_status.h"

std::string Save::s_filePath;
bool Save::s_initialized = false;
int Save::s_newerVersionOnDisk = 0;

Save::Save(int saveVersion) : version(saveVersion) {}

void Save::Init() {
  if (s_initialized) return;
  // Set before the path is known, so an empty path is remembered too: the warning appears once and
  // the folder is not looked up again until ResetFileState.
  s_initialized = true;
  s_filePath = engine::Storage::DataPath(SAVE_FILE);
  const std::string note = engine::Storage::DataFolderNote();
  if (s_filePath.empty()) {
    engine::Log::Warning("{0}; progress cannot be saved (start with --data-dir to choose a folder).", note);
  } else if (!note.empty()) {
    engine::Log::Warning("{0}; progress is kept in {1}.", note, s_filePath);
  } else {
    engine::Log::Info("Progress is kept in {0}.", s_filePath);
  }
}

void Save::ResetFileState() {
  s_initialized = false;
  s_filePath.clear();
  s_newerVersionOnDisk = 0;
  SaveWriteStatus::Reset();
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
  if (save->version > LAST_SAVE_VERSION) {
    // Loaded as it is, but the file is copied aside before this older game first replaces it.
    s_newerVersionOnDisk = save->version;
    engine::Log::Warning(
        "save.json comes from a newer version of the game (format {0}, this game writes {1}); a copy is kept "
        "before it is first overwritten.",
        save->version, LAST_SAVE_VERSION);
  }
  return Migrate(std::move(*save));
}

// The marker is cleared only once the copy exists or the file is gone, so after a failure the next
// Write tries again, and after a success later writes skip the work.
bool Save::KeepNewerFileAside(engine::Storage::WriteError* error) {
  if (s_newerVersionOnDisk == 0) return true;
  if (!engine::Storage::Exists(SAVE_FILE)) {
    s_newerVersionOnDisk = 0;
    return true;
  }
  std::optional<std::string> text = engine::Storage::ReadText(SAVE_FILE);
  const std::string copy =
      FileAside::FreeName(SAVE_FILE, std::time(nullptr), "v" + std::to_string(s_newerVersionOnDisk));
  if (!text) {
    engine::Log::Error("save.json from a newer version could not be read to keep a copy; it is not overwritten.");
    if (error != nullptr) *error = {engine::Storage::WriteError::Kind::Other, s_filePath, "cannot be read"};
    return false;
  }
  if (!engine::Storage::WriteTextAtomic(copy, *text, error)) {
    engine::Log::Error("No copy of the newer save.json could be kept; it is not overwritten.");
    return false;
  }
  engine::Log::Warning("The save of a newer version of the game was copied to {0}.", engine::Storage::DataPath(copy));
  s_newerVersionOnDisk = 0;
  return true;
}

Save Save::Migrate(Save fromSave) {
  // Also catches 0, the version SaveJson::Read gives a file that names none. Versions 2 and above
  // pass through unchanged.
  if (fromSave.version <= 1) {
    engine::Log::Info("save.json has version {0}; a new save replaces it.", fromSave.version);
    return Save(LAST_SAVE_VERSION);
  }
  return fromSave;
}

bool Save::Write() const {
  Init();
  engine::Storage::WriteError error;
  // The order matters: when no copy can be kept, the short circuit skips the write, so the newer
  // file stays in place and `error` holds the reason.
  if (!KeepNewerFileAside(&error) || !engine::Storage::WriteTextAtomic(SAVE_FILE, ToText(), &error)) {
    SaveWriteStatus::ReportFailure(std::move(error));
    return false;
  }
  SaveWriteStatus::ReportSuccess();
  engine::Log::Info("Progress saved to {0}.", engine::Storage::DataPath(SAVE_FILE));
  return true;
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
  // Stored first, so a listener that calls Gold() sees the value it was handed. The signal goes
  // out even when the amount is unchanged: at 99999, setting 120000 stores and announces 99999
  // again.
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
  // Erasing end() is undefined, so an item that is not in the list must be caught here.
  if (it != rewards.end()) rewards.erase(it);
}

int Save::GetCompletionPercent() const {
  int done = 0;
  for (const LevelSave& level : levels) {
    if (level.done) ++done;
  }
  // Single precision on purpose: 119 of 120 must read 99, not round up.
  float ratio = static_cast<float>(done) / static_cast<float>(COMPLETION_LEVEL_COUNT);
  // The cast cuts the fraction off: 30 done entries give 25, and a single one, 0.83, still reads
  // 0.
  return static_cast<int>(ratio * 100.0f);
}

// A field added to the save must be added here too, as in SaveJson::Write and Read; otherwise two
// saves that differ only there compare equal. Rewards compare in order, not as a set.
bool Save::operator==(const Save& other) const {
  return numMaxLifeItems == other.numMaxLifeItems && map == other.map && version == other.version &&
         gender == other.gender && levels == other.levels && items == other.items && rewards == other.rewards &&
         gold == other.gold && numMistakes == other.numMistakes && numBeaten == other.numBeaten &&
         preferences == other.preferences;
}
