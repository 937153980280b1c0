#pragma once
// The player's whole progress, kept in "save.json" in the writable data folder: levels done,
// place on the map, inventory, gold, quest rewards waiting at the shop, the hero, two lifetime
// counters and the preference store's values. Read once at start-up, rewritten whole.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"
#include "engine/storage.h"
#include "foundation/constants.h"
#include "foundation/gender.h"
#include "foundation/item_id.h"
#include "foundation/rank.h"
#include "persistence/inventory_list.h"
#include "persistence/player_prefs_save_data.h"

class Save {
 public:
  static constexpr int LAST_SAVE_VERSION = 2;
  static constexpr const char* SAVE_FILE = "save.json";
  static constexpr int MAX_GOLD = 99999;
  static constexpr int MAX_LIFE_ITEMS = 2;
  // Levels the completion percent counts, quest levels included.
  static constexpr int COMPLETION_LEVEL_COUNT = 120;
  static constexpr int NEW_SAVE_GOLD = 10;

  struct MapData {
    int currentWaypointIndex = 0;
    bool operator==(const MapData&) const = default;
  };

  struct LevelSave {
    std::string id;  // the level's name, compared exactly
    bool done = false;
    Rank rank = Rank::None;
    bool operator==(const LevelSave&) const = default;
  };

  // A new save with the values of a first run.
  explicit Save(int version = LAST_SAVE_VERSION);

  // Once per run: resolves where the file lives (and says so). Read and Write call it when needed.
  static void Init();
  // Empty when there is no data folder (every write then fails and says why).
  static const std::string& FilePath();
  // Forgets the resolved path, a pending newer-version copy and the write status (tests, or a
  // new data folder).
  static void ResetFileState();

  // The save on disk after Migrate, or a new save when there is none. A file that cannot be read
  // or parsed is moved aside (error line naming its new place) and a new save is returned. A file
  // of a newer format is loaded as it is and copied to "save.json.v<N>-<stamp>" before the first
  // write replaces it, so an older game never destroys a newer game's progress.
  static Save Read();
  // A save of version 1 or less is replaced by a new save; any other is returned as it is.
  static Save Migrate(Save fromSave);
  // Writes the whole file safely (the previous file survives any failure or crash).
  // False, with an error line, when the file could not be written; SaveWriteStatus then holds
  // the reason until a later write succeeds.
  bool Write() const;

  // The file's text: one JSON object, members in file order, no whitespace.
  std::string ToText() const;
  // Parses a save from text. Missing members keep their new-save value; members of the wrong
  // type do too, with a warning naming them; unusable list entries are dropped with a warning.
  // None when the text is not JSON or not an object; `problem` then says why.
  static std::optional<Save> FromText(std::string_view text, std::string* problem = nullptr);

  // The first entry with that id, appended (not done, rank None) when there is none. The
  // reference stays valid while the save lives.
  LevelSave& GetLevel(std::string_view id);
  // Looking does not create an entry.
  bool IsLevelDone(std::string_view id) const;

  int Gold() const { return gold; }
  // Clamped to at most MAX_GOLD (no lower clamp), then onGoldChanged with the stored value.
  void SetGold(int value);

  // Listeners belong to one object: a copy starts without them, and assigning another save's
  // content keeps them, so views listening to the game's save stay connected after a reload.
  class GoldChangedSignal : public engine::Signal<int> {
   public:
    GoldChangedSignal() = default;
    // NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy deliberately starts without listeners.
    GoldChangedSignal(const GoldChangedSignal&) : engine::Signal<int>() {}
    GoldChangedSignal& operator=(const GoldChangedSignal&) { return *this; }
  };
  GoldChangedSignal onGoldChanged;

  // In half hearts: 6, 8 or 10.
  int MaxLife() const { return 6 + 2 * numMaxLifeItems; }
  // Never beyond MAX_LIFE_ITEMS.
  void AddMaxLifeItem();

  InventoryList GetInventoryCopy() const { return InventoryList(items); }
  void SetInventory(const InventoryList& inventory) { items = inventory; }
  // The saved inventory itself, for checks that only look.
  const InventoryList& Inventory() const { return items; }

  std::vector<ItemID>& GetRewardList() { return rewards; }
  void AddReward(ItemID item) { rewards.push_back(item); }
  bool HasReward(ItemID item) const;
  int CountReward(ItemID item) const;
  // The first occurrence only.
  void RemoveReward(ItemID item);

  void SetGender(Gender value) { gender = value; }
  Gender GetGender() const { return gender; }

  // Done entries over COMPLETION_LEVEL_COUNT, in percent, truncated.
  int GetCompletionPercent() const;

  PlayerPrefsSaveData& GetPlayerPrefs() { return preferences; }
  const PlayerPrefsSaveData& GetPlayerPrefs() const { return preferences; }

  // Same content (listeners are not content).
  bool operator==(const Save& other) const;

  int numMaxLifeItems = 0;
  MapData map;
  int version = LAST_SAVE_VERSION;
  Gender gender = Gender::None;
  // A deque so that references returned by GetLevel survive later appends.
  std::deque<LevelSave> levels;
  int numMistakes = 0;
  int numBeaten = 0;

 private:
  friend class SaveJson;

  InventoryList items{Constants::INVENTORY_CAPACITY};
  std::vector<ItemID> rewards;
  int gold = NEW_SAVE_GOLD;
  PlayerPrefsSaveData preferences;

  // False (reason in `error`) when a newer file is still on disk and no copy could be kept.
  static bool KeepNewerFileAside(engine::Storage::WriteError* error);

  static std::string s_filePath;
  static bool s_initialized;
  static int s_newerVersionOnDisk;  // the format of a newer file not yet copied aside, or 0
};
