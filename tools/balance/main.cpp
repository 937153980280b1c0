// gridbound-balance: plays every shipped level with a scripted player against the game's rules
// and fight, and reports the expected time, the life left and the chance to lose.
#include <cstdlib>
#include <iostream>
#include <string>

#include "balance_check.h"
#include "engine/resources.h"

namespace {

const char* USAGE =
    "usage: gridbound-balance [options] [ASSETS_FOLDER]\n"
    "  --runs N            plays of each level (default 400)\n"
    "  --seed N            the random seed (default 1)\n"
    "  --mistakes RATE     wrong fills per cell filled (default 0.005)\n"
    "  --level NAME        play only that level\n"
    "  --levels-table FILE the map order and biomes (default: docs/levels.md beside the assets)\n"
    "  --markdown          the biome table only, as Markdown\n"
    "Exits 1 when a level before the last biome is lost more than one time in three.\n";

// Accepts the text only when strtod used all of it: "12" passes, "12x" and "" do not. `value` is
// written even on failure, so test the result before using it.
bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  BalanceCheck::Options options;
  std::string assets;
  for (int i = 1; i < argc; ++i) {
    // Each branch below tests its value along with the option's name, so a missing or out-of-range
    // value, as in "--runs 0", matches no branch and ends in the bad-argument exit.
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    double number = 0;
    if (arg == "--help" || arg == "-h") {
      std::cout << USAGE;
      return 0;
    }
    if (arg == "--markdown") {
      options.markdown = true;
    } else if (arg == "--runs" && hasValue && ParseNumber(argv[i + 1], number) && number >= 1 && number <= 1e6) {
      // The upper bound tested above keeps the cast within int; a fraction is dropped, so "2.7"
      // gives 2 runs.
      options.runs = static_cast<int>(number);
      ++i;
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], number) && number >= 0) {
      options.seed = static_cast<uint64_t>(number);
      ++i;
    } else if (arg == "--mistakes" && hasValue && ParseNumber(argv[i + 1], number) && number >= 0 && number <= 1) {
      options.model.mistakeRate = static_cast<float>(number);
      ++i;
    } else if (arg == "--level" && hasValue) {
      options.onlyLevel = argv[++i];
    } else if (arg == "--levels-table" && hasValue) {
      options.levelsTable = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && assets.empty()) {
      // Taken once: a second bare argument finds `assets` filled and is refused.
      assets = arg;
    } else {
      std::cerr << "gridbound-balance: bad argument \"" << arg << "\"\n" << USAGE;
      return 2;
    }
  }
  // The assets folder is settled first because the default table path is built from it:
  // "game/assets" gives "game/assets/../docs/levels.md".
  options.assets = assets.empty() ? engine::Resources::Root() : assets;
  if (options.levelsTable.empty()) options.levelsTable = options.assets + "/../docs/levels.md";
  return BalanceCheck(options).Run(std::cout);
}
