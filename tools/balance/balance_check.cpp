/*
 * Plays the levels named in a map-order table many times with a scripted player and reports how
 * long they take and how often they are lost. Run loads the tuning, compares the table with the
 * map and the level folders, sends each chosen level through PlayShipped and PlayLevel, then
 * prints the tables and applies the limit on losses. Problems with single levels are written as
 * FAIL lines and counted in _failures, so one run shows as many of them as possible; a missing
 * basis such as the tuning or the table ends the run at once. The asset root and the tuning have
 * to be loaded before a level is played.
 */
#include "balance_check.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "balance_random.h"
#include "content/map_graph.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/cvar_list.h"
#include "level_map_order.h"
#include "puzzle/grid_data_loader.h"

namespace fs = std::filesystem;

namespace {

const char* KindName(LevelFight::Kind kind) {
  switch (kind) {
    case LevelFight::Kind::Monster:
      return "monsters";
    case LevelFight::Kind::Boss:
      return "boss";
    case LevelFight::Kind::Chest:
      return "chest";
  }
  return "?";
}

// Takes a ratio and not a percentage: 0.3333 becomes "33.3 %".
std::string Percent(double ratio) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << ratio * 100 << " %";
  return text.str();
}

std::string Fixed(double value, int digits) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(digits) << value;
  return text.str();
}

}  // namespace

// Rounds to whole seconds before splitting, so 59.6 becomes "1:00" and not "0:60". Negative times
// count as 0.
std::string FormatMinutes(double seconds) {
  const long total = std::lround(std::max(seconds, 0.0));
  std::ostringstream text;
  text << total / 60 << ":" << std::setw(2) << std::setfill('0') << total % 60;
  return text.str();
}

// Adds up the runs and turns the sums into means at the end. One random stream feeds all runs in
// turn, so the same seed and inputs repeat the whole series, and a run's outcome depends on those
// before it. With no runs the means stay 0.
BalanceCheck::LevelResult BalanceCheck::PlayLevel(const GridData& grid, const LevelFight::Setup& fight,
                                                  const PlayerModel& model, const LevelSimulation::Pauses& pauses,
                                                  int runs, uint64_t seed, bool shareCleanPlay) {
  LevelResult result;
  result.kind = fight.kind;
  result.width = grid.width;
  result.height = grid.height;
  const ScriptedPlayer player(model, grid);
  // The player works out its sweeps from the grid when it is constructed; PlayShipped takes 0 as
  // clues that cannot be solved.
  result.sweeps = player.sweeps();
  LevelSimulation simulation(player, grid, fight, pauses, shareCleanPlay);
  BalanceRandom random(seed);
  double wonSeconds = 0, allSeconds = 0, life = 0, mistakes = 0, hits = 0, gold = 0;
  int won = 0;
  for (int i = 0; i < runs; ++i) {
    const LevelSimulation::Run run = simulation.Play(random);
    ++result.runs;
    if (run.lost) ++result.lost;
    if (run.won) {
      ++won;
      wonSeconds += run.seconds;
    }
    allSeconds += run.seconds;
    life += run.life;
    mistakes += run.mistakes;
    hits += run.hits;
    gold += run.goldLost;
  }
  if (result.runs > 0) {
    const double n = result.runs;
    // A lost run stops early and would make the level look quick. With wins of 100 and 140 seconds
    // and a loss at 30, the mean is 120 and not 90. The other means are taken over all runs.
    result.meanSeconds = won > 0 ? wonSeconds / won : allSeconds / n;
    result.meanLife = life / n;
    result.meanMistakes = mistakes / n;
    result.meanHits = hits / n;
    result.meanGoldLost = gold / n;
  }
  return result;
}

// Returns nothing when the level cannot be loaded, read or solved. Each of these paths that finds
// a fault prints it and raises _failures, so the caller just leaves the level out.
std::optional<BalanceCheck::LevelResult> BalanceCheck::PlayShipped(const std::string& name, BiomeID biome,
                                                                   std::ostream& out) {
  std::optional<LevelContent> content;
  {
    // The capture lives in a block of its own, so it covers the loading and not the play. A line
    // above Info level rejects the content even if Load returned it, and each such line counts as
    // one failure.
    engine::LogCapture log;
    content = LevelContent::Load(name);
    for (const engine::LogLine& line : log.lines()) {
      if (line.level == engine::LogLevel::Info) continue;
      out << "FAIL " << name << ": " << line.text << "\n";
      ++_failures;
      content.reset();
    }
  }
  if (!content) return std::nullopt;
  std::optional<engine::Image> picture = engine::Resources::LoadImage(content->levelDesign);
  GridData grid;
  if (picture) grid = GridDataLoader::Load(*picture);
  // A picture that failed to load leaves the grid as constructed, so this one test reports it as
  // well as a picture that gave an empty grid.
  if (grid.width <= 0 || grid.height <= 0) {
    out << "FAIL " << name << ": picture \"" << content->levelDesign << "\" cannot be read\n";
    ++_failures;
    return std::nullopt;
  }
  // Run has already returned if the tuning was missing, so the pointer is used here without a
  // test.
  const CVarList* tuning = CVarList::Get();
  const LevelFight::Setup setup = LevelFight::SetupFor(*content, *tuning, grid.GetLineToFindCount(), _options.maxLife);
  // The seed comes from the general seed and the level's name, not from its place in the table. A
  // level therefore gives the same numbers alone as in a full check, and reordering the table does
  // not change them.
  LevelResult result =
      PlayLevel(grid, setup, _options.model, _pauses, _options.runs, BalanceRandom::SeedFor(_options.seed, name));
  if (result.sweeps == 0) {
    out << "FAIL " << name << ": the clues cannot be solved\n";
    ++_failures;
    return std::nullopt;
  }
  result.name = name;
  result.biome = biome;
  return result;
}

// A column width holds for the next item written, so size is joined into one string first;
// separate parts would fill just the first to the width.
void BalanceCheck::PrintLevels(const std::vector<LevelResult>& results, std::ostream& out) const {
  out << std::left << std::setw(23) << "level" << std::setw(10) << "biome" << std::setw(7) << "size" << std::setw(10)
      << "fight" << std::setw(8) << "sweeps" << std::setw(8) << "time" << std::setw(7) << "life" << std::setw(10)
      << "lose" << std::setw(10) << "mistakes"
      << "hits\n";
  for (const LevelResult& r : results) {
    out << std::left << std::setw(23) << r.name << std::setw(10) << ToString(r.biome) << std::setw(7)
        << (std::to_string(r.width) + "x" + std::to_string(r.height)) << std::setw(10) << KindName(r.kind)
        << std::setw(8) << r.sweeps << std::setw(8) << FormatMinutes(r.meanSeconds) << std::setw(7)
        << Fixed(r.meanLife, 1) << std::setw(10) << Percent(r.LoseChance()) << std::setw(10) << Fixed(r.meanMistakes, 1)
        << Fixed(r.meanHits, 1) << "\n";
  }
}

void BalanceCheck::PrintBiomes(const std::vector<LevelResult>& results, std::ostream& out) const {
  // Life and chances are of the fights: a chest cannot be lost.
  const bool md = _options.markdown;
  if (md) {
    out << "| Biome | Levels (fights) | Time, all levels | Life left | Lose, mean | Lose, worst level |\n"
        << "|---|---|---|---|---|---|\n";
  } else {
    out << std::left << std::setw(10) << "biome" << std::setw(10) << "levels" << std::setw(9) << "time" << std::setw(7)
        << "life" << std::setw(12) << "lose mean"
        << "lose worst\n";
  }
  // Gathers the levels of one biome per round. Time is a sum over all its levels, chests included,
  // while life and losses are plain means over its fights, so each fight weighs the same. Biomes
  // without a played level are left out, which keeps the report short when a single level is
  // checked.
  for (int b = 0; b < BIOME_COUNT; ++b) {
    const BiomeID biome = static_cast<BiomeID>(b);
    int count = 0, fights = 0;
    double seconds = 0, life = 0, lose = 0;
    const LevelResult* worst = nullptr;
    for (const LevelResult& r : results) {
      if (r.biome != biome) continue;
      ++count;
      seconds += r.meanSeconds;
      if (r.kind == LevelFight::Kind::Chest) continue;
      ++fights;
      life += r.meanLife;
      lose += r.LoseChance();
      // The strict comparison keeps the first of equally bad levels, in the order of the table.
      if (worst == nullptr || r.LoseChance() > worst->LoseChance()) worst = &r;
    }
    if (count == 0) continue;
    // Five levels with one chest among them read "5 (4)". A biome of chests alone gets "-" in the
    // columns about fights.
    const std::string levels = std::to_string(count) + " (" + std::to_string(fights) + ")";
    const std::string lifeText = fights > 0 ? Fixed(life / fights, 1) : "-";
    const std::string loseText = fights > 0 ? Percent(lose / fights) : "-";
    // No level named when none is ever lost.
    std::string worstText = "-";
    if (worst != nullptr) worstText = Percent(worst->LoseChance()) + (worst->lost > 0 ? " " + worst->name : "");
    if (md) {
      out << "| " << ToString(biome) << " | " << levels << " | " << FormatMinutes(seconds) << " | " << lifeText << " | "
          << loseText << " | " << worstText << " |\n";
    } else {
      out << std::left << std::setw(10) << ToString(biome) << std::setw(10) << levels << std::setw(9)
          << FormatMinutes(seconds) << std::setw(7) << lifeText << std::setw(12) << loseText << worstText << "\n";
    }
  }
}

// Returns 0 when nothing failed and 1 otherwise. _failures is reset at the start, so the same
// object can be run again.
int BalanceCheck::Run(std::ostream& out) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  _failures = 0;
  engine::Resources::SetRoot(_options.assets);
  CVarList::Reload();
  const CVarList* tuning = CVarList::Get();
  if (tuning == nullptr) {
    out << "FAIL Tweak: the tuning record cannot be read from " << _options.assets << "\n";
    return 1;
  }
  _pauses = LevelSimulation::GamePauses(tuning->specialProjectileDuration);
  std::string error;
  std::optional<std::vector<LevelMapOrder::Entry>> order = LevelMapOrder::Read(_options.levelsTable, error);
  if (!order) {
    out << "FAIL levels table: " << error << "\n";
    return 1;
  }

  // The table is what the map was laid out from: where the map has a level, it must stand in
  // the table's biome, or the report would judge it against the wrong neighbours.
  if (std::optional<MapGraph> map = MapGraph::Load()) {
    for (const MapWaypointRecord& w : map->waypoints) {
      if (w.type != WaypointTypeID::Level) continue;
      // A map level missing from the table passes here; if it has a folder, the folder loop below
      // reports it. Without a readable map this comparison is skipped.
      auto it = std::find_if(order->begin(), order->end(),
                             [&](const LevelMapOrder::Entry& e) { return e.level == w.levelName; });
      if (it != order->end() && it->biome != w.biome) {
        out << "FAIL " << w.levelName << ": the map places it in " << ToString(w.biome) << ", " << _options.levelsTable
            << " in " << ToString(it->biome) << "\n";
        ++_failures;
      }
    }
  }

  // The table and the level folders must agree, or a level would escape the check.
  const fs::path levelsFolder = fs::path(_options.assets) / "Levels";
  std::error_code ec;
  // Given an error code, the iterator of a folder that cannot be opened is empty instead of
  // throwing. The code is therefore looked at after the loop.
  for (const auto& entry : fs::directory_iterator(levelsFolder, ec)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    if (std::none_of(order->begin(), order->end(), [&](const LevelMapOrder::Entry& e) { return e.level == name; })) {
      out << "FAIL " << name << ": not in the shipped levels of " << _options.levelsTable << "\n";
      ++_failures;
    }
  }
  if (ec) {
    out << "FAIL Levels: " << levelsFolder.string() << " cannot be listed\n";
    return 1;
  }

  std::vector<LevelResult> results;
  results.reserve(order->size());
  for (const LevelMapOrder::Entry& entry : *order) {
    if (!_options.onlyLevel.empty() && entry.level != _options.onlyLevel) continue;
    // The other direction of the comparison: a table entry without a folder counts as a failure
    // and the check goes on with the next level.
    if (!fs::is_directory(levelsFolder / entry.level)) {
      out << "FAIL " << entry.level << ": listed in " << _options.levelsTable << " but has no folder\n";
      ++_failures;
      continue;
    }
    if (std::optional<LevelResult> result = PlayShipped(entry.level, entry.biome, out)) results.push_back(*result);
  }
  // Catches a level name that matches no entry. If the level was found but failed, its own FAIL
  // line has already been printed and this message would mislead.
  if (!_options.onlyLevel.empty() && results.empty() && _failures == 0) {
    out << "FAIL " << _options.onlyLevel << ": no such shipped level\n";
    return 1;
  }

  const PlayerModel& m = _options.model;
  out << "Scripted player: line by line, " << Fixed(m.startSeconds, 0) << " s to start, " << Fixed(m.secondsPerCell, 2)
      << " s + " << Fixed(m.secondsPerCellPerSide, 3) << " s x the grid's side per cell decided, "
      << Fixed(m.secondsPerCellRead, 3) << " s per cell of every line read, pace within " << Percent(m.paceSpread)
      << ", " << Percent(m.mistakeRate) << " wrong fills, no items; " << _options.runs << " runs per level, seed "
      << _options.seed << ", " << _options.maxLife << " half hearts.\n\n";
  if (!_options.markdown) {
    PrintLevels(results, out);
    out << "\n";
  }
  PrintBiomes(results, out);
  out << "\n";

  // The last biome of the map is the finale and may be harder.
  const BiomeID lastBiome = order->back().biome;
  for (const LevelResult& r : results) {
    // Reaching the limit exactly still passes. With 400 runs and a limit of one third, 133 losses
    // (33.25 %) pass and 134 (33.5 %) fail.
    if (r.biome == lastBiome || r.LoseChance() <= _options.maxLoseChance) continue;
    out << "FAIL " << r.name << " (" << ToString(r.biome) << "): lost in " << Percent(r.LoseChance()) << " of "
        << r.runs << " runs; before the " << ToString(lastBiome) << " at most " << Percent(_options.maxLoseChance)
        << "\n";
    ++_failures;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  out << "played " << results.size() << " levels x " << _options.runs << " runs in " << Fixed(seconds, 2)
      << " s: " << (_failures == 0 ? std::string("balance ok") : std::to_string(_failures) + " faults") << "\n";
  return _failures == 0 ? 0 : 1;
}
