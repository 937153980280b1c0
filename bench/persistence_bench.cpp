// Save file speed: one whole write (with the flush to disk) and one read, for a save of 120
// levels and a full preference store. Goal: a write under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/options.h"
#include "persistence/player_prefs_save.h"
#include "persistence/save.h"

namespace {

// Fixture shared by the four benchmarks. Its values are all fixed, so each run serialises the same
// content and timings stay comparable.
Save FullSave() {
  Save save;
  save.SetGender(Gender::Woman);
  save.map.currentWaypointIndex = 87;
  for (int i = 0; i < Save::COMPLETION_LEVEL_COUNT; ++i) {
    Save::LevelSave& level = save.GetLevel("20x20_level_name_" + std::to_string(i));
    // GetLevel returns a reference, so this writes into the save itself. Every fourth level (0, 4,
    // 8, ...) stays undone, which mixes both states.
    level.done = i % 4 != 0;
  }
  // This is a copy: the added items reach the save only through SetInventory below.
  InventoryList inventory = save.GetInventoryCopy();
  for (ItemID item : {ItemID::Heart, ItemID::Ice, ItemID::Fire, ItemID::Thunder, ItemID::HeartHalf}) {
    inventory.Add(item);
  }
  save.SetInventory(inventory);
  for (int i = 0; i < 6; ++i) save.AddReward(ItemID::Thunder);
  save.SetGold(54321);
  save.numMistakes = 431;
  save.numBeaten = 27;
  // Taken by reference, so the entries pushed below land directly in the save.
  PlayerPrefsSaveData& prefs = save.GetPlayerPrefs();
  prefs.IntValues.push_back({Options::PlayerPref_Options_Controls, 1});
  prefs.IntValues.push_back({Options::PlayerPref_Options_Sound, 7});
  prefs.IntValues.push_back({Options::PlayerPref_Options_Zen, 1});
  prefs.IntValues.push_back({Options::PlayerPref_Options_AutoFill, 1});
  prefs.IntValues.push_back({PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, 0});
  prefs.StringValues.push_back({Options::PlayerPref_Options_Lang, "French"});
  for (int i = 0; i < 16; ++i) {
    // The same key goes into all four typed lists, so each round adds four entries: 64 over the 16
    // rounds.
    std::string key = "extra_setting_" + std::to_string(i);
    prefs.BoolValues.push_back({key, i % 2 == 0});
    prefs.IntValues.push_back({key, i * 1000});
    prefs.FloatValues.push_back({key, 0.1f * static_cast<float>(i)});
    prefs.StringValues.push_back({key, "some longer text value number " + std::to_string(i)});
  }
  return save;
}

// A data folder on the same disk as the real one would be (not a RAM disk when avoidable).
class BenchFolder {
 public:
  // The current folder is remembered before it is replaced, so the destructor can put it back.
  // mkdtemp overwrites the six X's inside pattern, which then holds the created path; if it fails,
  // /tmp is used.
  BenchFolder() : _previous(engine::Storage::DataFolder()) {
    std::string pattern = std::filesystem::current_path().string() + "/gridbound-bench-XXXXXX";
    _path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string("/tmp");
    engine::Storage::SetDataFolder(_path);
  }
  // The old folder is restored before the temporary one is deleted. The shared /tmp fallback must
  // never be removed, hence the check, and the error_code overload reports a failed delete without
  // throwing from a destructor.
  ~BenchFolder() {
    engine::Storage::SetDataFolder(_previous);
    std::error_code ec;
    if (_path != "/tmp") std::filesystem::remove_all(_path, ec);
  }

 private:
  std::string _previous;
  std::string _path;
};

void BM_SaveWrite(benchmark::State& state) {
  BenchFolder folder;
  const Save save = FullSave();
  // One info line per write would flood the results.
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Warning);
  for (auto _ : state) {
    if (!save.Write()) state.SkipWithError("write failed");
  }
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Info);
  // Serialised once more after the loop, so measuring the size adds nothing to the timing.
  state.counters["bytes"] = static_cast<double>(save.ToText().size());
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

void BM_SaveRead(benchmark::State& state) {
  BenchFolder folder;
  const Save save = FullSave();
  // Written once, untimed, into the folder set above, so that each Read has a file to load.
  save.Write();
  for (auto _ : state) {
    Save read = Save::Read();
    benchmark::DoNotOptimize(read.numBeaten);
  }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

// The two halves without the disk.
void BM_SaveToText(benchmark::State& state) {
  const Save save = FullSave();
  for (auto _ : state) benchmark::DoNotOptimize(save.ToText());
}
BENCHMARK(BM_SaveToText)->Unit(benchmark::kMicrosecond);

void BM_SaveFromText(benchmark::State& state) {
  const std::string text = FullSave().ToText();
  // Lives outside the loop, so one capture spans every parse and its setup is not timed.
  engine::LogCapture quiet;
  for (auto _ : state) benchmark::DoNotOptimize(Save::FromText(text));
}
BENCHMARK(BM_SaveFromText)->Unit(benchmark::kMicrosecond);

}  // namespace
