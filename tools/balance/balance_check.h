#pragma once
// The balance check: plays every shipped level many times with the scripted player, prints the
// expected time, the life left and the chance to lose of each level and of each biome, and
// fails when a level before the last biome is lost too often.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/level_content.h"
#include "foundation/biome_id.h"
#include "level/level_fight.h"
#include "level_simulation.h"
#include "puzzle/grid_data.h"
#include "scripted_player.h"

class BalanceCheck {
 public:
  struct Options {
    std::string assets;
    std::string levelsTable;  // docs/levels.md: the map order and the biomes
    PlayerModel model;
    int runs = 400;
    uint64_t seed = 1;
    // Before the last biome no level may be lost more often than this.
    double maxLoseChance = 1.0 / 3.0;
    int maxLife = 6;
    std::string onlyLevel;  // empty: every level
    bool markdown = false;  // the biome table as Markdown, for the notes
  };

  // What many runs of one level gave.
  struct LevelResult {
    std::string name;
    BiomeID biome = BiomeID::Village;
    LevelFight::Kind kind = LevelFight::Kind::Chest;
    int width = 0;
    int height = 0;
    int sweeps = 0;
    int runs = 0;
    int lost = 0;
    double meanSeconds = 0;  // of the runs won (of all, when none was)
    double meanLife = 0;     // half hearts left, a loss counting 0
    double meanMistakes = 0;
    double meanHits = 0;
    double meanGoldLost = 0;
    double LoseChance() const { return runs > 0 ? static_cast<double>(lost) / runs : 0; }
  };

  explicit BalanceCheck(Options options) : _options(std::move(options)) {}

  // 0 when every level could be played and none before the last biome is lost too often.
  int Run(std::ostream& out);

  // `runs` plays of one level from `seed`: the core of the check, used by the tests as well.
  static LevelResult PlayLevel(const GridData& grid, const LevelFight::Setup& fight, const PlayerModel& model,
                               const LevelSimulation::Pauses& pauses, int runs, uint64_t seed,
                               bool shareCleanPlay = true);

 private:
  std::optional<LevelResult> PlayShipped(const std::string& name, BiomeID biome, std::ostream& out);
  void PrintLevels(const std::vector<LevelResult>& results, std::ostream& out) const;
  void PrintBiomes(const std::vector<LevelResult>& results, std::ostream& out) const;

  Options _options;
  LevelSimulation::Pauses _pauses;
  int _failures = 0;
};

// "m:ss".
std::string FormatMinutes(double seconds);
