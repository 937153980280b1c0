/*
 * Checks the game's assets and prints ok and FAIL lines. Run points the resource loader at the
 * assets folder, which has to come first because the checks look resources up by name, then lists
 * the level folders and goes through levels, descriptions, biomes, names and the map. Faults go
 * through Fail, which counts them in _failures; several checks compare that count with its value
 * at their start to decide whether to go on or to print an ok line. Messages logged while content
 * loads are captured and turned into faults too.
 */
#include "level_checker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <regex>
#include <sstream>

#include "content/biome_data.h"
#include "content/item_db.h"
#include "content/level_content.h"
#include "content/level_description_registry.h"
#include "engine/image.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "map_checker.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/grid_solver.h"
#include "puzzle/text_art.h"

namespace fs = std::filesystem;
using engine::LogCapture;

namespace {

using Clock = std::chrono::steady_clock;

// Levels are drawn from layout tables made for these widths; heights follow the picture.
bool IsSupportedWidth(int width) { return width == 5 || width == 10 || width == 15 || width == 20; }
bool IsSupportedHeight(int height) { return height >= 5 && height <= 20; }

// A guess outweighs the sweeps: one guess after 2 sweeps is still "needs guessing". Without
// guesses 2 sweeps are easy, 3 to 5 medium, 6 hard.
std::string Grade(const GridSolver::Result& result) {
  if (result.guesses > 0) return "needs guessing";
  if (result.sweeps <= 2) return "easy";
  if (result.sweeps <= 5) return "medium";
  return "hard";
}

// Relative luminance and contrast ratio as used for readable text on screens.
double Luminance(const engine::Color& c) {
  // Undoes the sRGB curve so the channels can be summed as linear light. The weights add up to 1,
  // so white gives 1 and black 0.
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white 1.05 / 0.05 = 21.
double Contrast(const engine::Color& a, const engine::Color& b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

// For display only: the limits are tested on the unrounded value, so 6.96 fails a limit of 7 while
// it shows as 7.0:1.
std::string Ratio(double value) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << value << ":1";
  return text.str();
}

// Pictures are opaque black on white; a grey pixel near the threshold, or a see-through one (the
// game reads its red only, the map shows it as a thumbnail), is a drawing slip.
bool FindAmbiguousPixel(const engine::Image& image, int& x, int& y) {
  // The loops run on the caller's variables, so on true they hold the pixel found. On false they
  // have run past the image and name no pixel.
  for (y = 0; y < image.height(); ++y) {
    for (x = 0; x < image.width(); ++x) {
      const engine::Color pixel = image.GetPixel(x, y);
      if ((pixel.r > 0.25f && pixel.r < 0.75f) || pixel.a < 1.0f) return true;
    }
  }
  return false;
}

// Callers pass a lambda that calls Fail, so content that loads but logs something other than Info
// still counts as faulty.
void ForwardLog(const LogCapture& log, const std::function<void(const std::string&)>& onLine) {
  for (const engine::LogLine& line : log.lines()) {
    if (line.level != engine::LogLevel::Info) onLine(line.text);
  }
}

}  // namespace

// Reads two text forms. When the third line is two numbers, such as "10 15", the lines go to
// TextGridReader; otherwise the whole text goes to TextArt. On false, `error` holds the reason.
bool ReadTextGrid(const std::string& file, GridData& grid, std::string& error) {
  std::optional<std::string> text = engine::Storage::ReadFile(file);
  if (!text) {
    error = "cannot be read";
    return false;
  }
  std::vector<std::string> lines;
  engine::Storage::ReadLines(file, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  static const std::regex SIZE_LINE("[0-9]+ [0-9]+");
  if (lines.size() > 2 && std::regex_match(lines[2], SIZE_LINE)) {
    // The capture opens before reading and is counted after Finish, so an error logged at either
    // stage rejects the grid.
    LogCapture log;
    TextGridReader reader;
    for (const std::string& line : lines) {
      if (!reader.ReadLine(line)) break;
    }
    grid = reader.Finish();
    if (log.Count(engine::LogLevel::Error) > 0) {
      error = "grid text: " + log.lines().front().text;
      return false;
    }
    return true;
  }
  return TextArt::Parse(*text, grid, error);
}

// Faults have to pass through here: the exit code, the ok lines and the early returns all rest on
// _failures. An empty `file` leaves the path out of the line.
void LevelChecker::Fail(std::ostream& out, const std::string& what, const std::string& file,
                        const std::string& reason) {
  ++_failures;
  out << "FAIL " << what << ": " << (file.empty() ? "" : file + ": ") << reason << "\n";
}

// Goes from content to picture to text twin and solves last. Wrong values are gathered, so one run
// shows them together, but missing content or a missing picture ends the check, as the later steps
// would have nothing to work on.
void LevelChecker::CheckLevel(const std::string& name, std::ostream& out) {
  const int failuresBefore = _failures;
  const std::string contentFile = _assets + "/" + LevelContent::ResourcePath(name) + ".json";
  std::optional<LevelContent> content;
  {
    // The inner block ends the capture right after the load, so it holds no messages from later
    // steps.
    LogCapture log;
    content = LevelContent::Load(name);
    ForwardLog(log, [&](const std::string& text) { Fail(out, name, "", text); });
  }
  if (!content) return;
  if (content->IsMonster()) {
    // The two arrays run in parallel. An empty prefab is an unused slot whose weight is not looked
    // at.
    const std::string* prefabs[] = {&content->monsterPrefab, &content->monsterPrefab2, &content->monsterPrefab3};
    const int weights[] = {content->monsterLifeWeigth, content->monsterLifeWeigth2, content->monsterLifeWeigth3};
    for (int i = 0; i < 3; ++i) {
      if (!prefabs[i]->empty() && weights[i] < 1) Fail(out, name, contentFile, "a monster has a life weight below 1");
    }
  }
  if (content->IsChest() && (content->chestGoldMin < 0 || content->chestGoldMin > content->chestGoldMax)) {
    Fail(out, name, contentFile, "chest gold must satisfy 0 <= chestGoldMin <= chestGoldMax");
  }

  const std::string& design = content->levelDesign;
  std::optional<std::string> pictureFile = engine::Resources::Resolve(design, {".png"});
  std::optional<engine::Image> image;
  if (!design.empty() && pictureFile) image = engine::Resources::LoadImage(design);
  // An empty design name, one that does not resolve and a picture that fails to load all end up
  // here.
  if (!image) {
    Fail(out, name, contentFile, "picture \"" + design + "\" not found");
    return;
  }
  int px = 0, py = 0;
  if (FindAmbiguousPixel(*image, px, py)) {
    Fail(out, name, *pictureFile, engine::Format("pixel ({0}, {1}) is not opaque black or white", px, py));
  }
  GridData grid = GridDataLoader::Load(*image);
  if (!IsSupportedWidth(grid.width)) {
    Fail(out, name, *pictureFile, engine::Format("{0} columns (5, 10, 15 or 20 are supported)", grid.width));
  }
  if (!IsSupportedHeight(grid.height)) {
    Fail(out, name, *pictureFile, engine::Format("{0} rows (5 to 20 are supported)", grid.height));
  }
  if (grid.GetLineToFindCount() == 0) Fail(out, name, *pictureFile, "no filled cell");

  const fs::path textFile = fs::path(*pictureFile).parent_path() / "design.txt";
  // The text twin is optional; without it the picture stands alone.
  if (fs::exists(textFile)) {
    GridData fromText;
    std::string error;
    const std::string shown = fs::path(*pictureFile).parent_path().string() + "/design.txt";
    if (!ReadTextGrid(textFile.string(), fromText, error)) {
      Fail(out, name, shown, error);
    } else if (fromText.Size() != grid.Size()) {
      Fail(out, name, shown,
           engine::Format("is {0} x {1}, design.png is {2} x {3}", fromText.width, fromText.height, grid.width,
                          grid.height));
    } else {
      // The sizes are equal here, so both grids can be read at the same coordinates. The loops
      // stop at the first difference: a design wrong throughout gives one fault, not up to 400 on
      // a 20 x 20 grid.
      bool reported = false;
      for (int y = grid.height - 1; y >= 0 && !reported; --y) {
        for (int x = 0; x < grid.width && !reported; ++x) {
          if (fromText.IsGoodCell(x, y) != grid.IsGoodCell(x, y)) {
            Fail(out, name, shown, engine::Format("differs from design.png at ({0}, {1})", x, y));
            reported = true;
          }
        }
      }
    }
  }
  // Only a level without faults is solved. Comparing with the count at entry keeps the faults of
  // earlier levels from stopping this one.
  if (_failures > failuresBefore) return;

  const Clock::time_point start = Clock::now();
  GridSolver::Result result = GridSolver::Solve(GridClues::FromGrid(grid));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  _solveSeconds += seconds;
  if (result.verdict != GridSolver::Verdict::Unique) {
    Fail(out, name, *pictureFile, ToString(result.verdict));
    return;
  }
  // The clues came from this picture, so a unique solution has to be the picture itself; a
  // difference points to the clues or the solver, not to the drawing.
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      if (result.solution(x, y) != grid.IsGoodCell(x, y)) {
        Fail(out, name, *pictureFile, "the solver's solution differs from the picture");
        return;
      }
    }
  }
  const char* kind = content->IsBoss() ? "boss" : (content->IsChest() ? "chest" : "monsters");
  // A stream of its own keeps the alignment and precision set here from sticking to `out`. Since
  // setw holds for the next item only, columns made of several parts are first joined into one
  // string.
  std::ostringstream line;
  line << "ok   " << std::left << std::setw(22) << name << std::setw(8)
       << engine::Format("{0}x{1}", grid.width, grid.height) << std::setw(9) << kind << std::setw(16)
       << engine::Format("{0} sweep{1}", result.sweeps, result.sweeps == 1 ? "" : "s") << std::setw(14)
       << (result.guesses > 0 ? engine::Format("{0} guesses", result.guesses) : std::string("no guess"))
       << std::setw(16) << Grade(result) << std::fixed << std::setprecision(3) << seconds * 1000 << " ms\n";
  out << line.str();
}

// Checks both directions: a listed name must be a level, and a level must be listed.
void LevelChecker::CheckRegistry(const std::vector<std::string>& levels, std::ostream& out) {
  const std::string file = _assets + "/" + LevelDescriptionRegistry::RESOURCE_PATH + ".json";
  std::unique_ptr<LevelDescriptionRegistry> registry;
  {
    LogCapture log;
    registry = LevelDescriptionRegistry::Load();
    ForwardLog(log, [&](const std::string& text) { Fail(out, "descriptionRegistry", "", text); });
  }
  if (!registry) return;
  // Names and descriptions are parallel lists, and only indexes present in both count: with 5
  // names and 4 descriptions, the fifth name is treated as not described.
  const size_t pairs = std::min(registry->descriptionNames.size(), registry->descriptions.size());
  for (size_t i = 0; i < pairs; ++i) {
    const std::string& listed = registry->descriptionNames[i];
    if (std::find(levels.begin(), levels.end(), listed) == levels.end()) {
      Fail(out, "descriptionRegistry", file, "\"" + listed + "\" names no level");
      continue;
    }
    const std::string& thumbnail = registry->descriptions[i].thumbnail;
    if (!engine::Resources::Resolve(thumbnail, {".png", ".txt", ".json"})) {
      Fail(out, listed, file, "thumbnail \"" + thumbnail + "\" not found");
    }
  }
  for (const std::string& level : levels) {
    const auto& names = registry->descriptionNames;
    if (std::find(names.begin(), names.begin() + static_cast<long>(pairs), level) ==
        names.begin() + static_cast<long>(pairs)) {
      Fail(out, level, file, "no description for this level");
    }
  }
}

void LevelChecker::CheckBiomes(std::ostream& out) {
  for (int i = 0; i < BIOME_COUNT; ++i) {
    const BiomeID id = static_cast<BiomeID>(i);
    const std::string path = BiomeData::ResourcePath(id);
    std::optional<std::string> file = engine::Resources::Resolve(path, {".json"});
    // A biome without a file is passed over, not reported.
    if (!file) continue;
    const int failuresBefore = _failures;
    std::optional<BiomeData> biome;
    {
      LogCapture log;
      biome = BiomeData::Load(id);
      ForwardLog(log, [&](const std::string& text) { Fail(out, path, "", text); });
    }
    if (!biome) continue;
    const GridViewStyle& s = biome->style.gridStyle;
    const engine::Color black = engine::Color::Black();
    const engine::Color cells[] = {s.cellColor1A, s.cellColor1B, s.cellColor2A, s.cellColor2B};
    const engine::Color strips[] = {s.cellSideColor1, s.cellSideColor2};
    // Filled cells and clue numbers are black: they must stand out by lightness alone, so the
    // grid reads the same for every kind of colour vision.
    double fill = 99, numbers = 99, strong = 99, thin = 99, checker = 1;
    // Keeps the worst case of each contrast. The minima start at 99, well above the 21 of black on
    // white, and the maximum at 1, the ratio of equal colours, so real values replace them.
    for (const auto& c : cells) {
      fill = std::min(fill, Contrast(c, black));
      strong = std::min(strong, Contrast(c, s.cellSeparatorStrongColor));
      thin = std::min(thin, Contrast(c, s.cellSeparatorColor));
      // Pairs come up in both orders and colours meet themselves; neither changes the maximum, as
      // Contrast is symmetric and gives 1 for equal colours.
      for (const auto& d : cells) checker = std::max(checker, Contrast(c, d));
    }
    for (const auto& c : strips) numbers = std::min(numbers, Contrast(c, black));
    // Black has luminance 0, so 7:1 asks for a cell luminance of at least 7 * 0.05 - 0.05 = 0.3.
    if (fill < 7)
      Fail(out, path, *file, "a cell colour is too dark against filled cells (" + Ratio(fill) + ", 7:1 needed)");
    if (numbers < 7)
      Fail(out, path, *file, "a clue strip is too dark for the numbers (" + Ratio(numbers) + ", 7:1 needed)");
    if (strong < 3) Fail(out, path, *file, "strong lines too faint (" + Ratio(strong) + ", 3:1 needed)");
    if (thin < 1.3) Fail(out, path, *file, "thin lines too faint (" + Ratio(thin) + ", 1.3:1 needed)");
    if (checker > 1.2)
      Fail(out, path, *file,
           "cell colours differ too much to read as one board (" + Ratio(checker) + ", 1.2:1 at most)");
    if (biome->background.empty() || biome->chestSoil.empty())
      Fail(out, path, *file, "background and chestSoil must name sprites");
    if (_failures == failuresBefore) {
      out << "ok   " << std::left << std::setw(22) << path << "fill " << Ratio(fill) << ", numbers " << Ratio(numbers)
          << ", strong lines " << Ratio(strong) << ", thin lines " << Ratio(thin) << "\n";
    }
  }
}

// Collects the keys first and then looks them up in each language's table, so a key missing from
// three languages gives three faults.
void LevelChecker::CheckNames(const std::vector<std::string>& levels, std::ostream& out) {
  const int failuresBefore = _failures;
  // What needs a name: the levels by their own name, the items by their text keys, the biomes by
  // their enumeration names.
  std::vector<std::pair<std::string, std::string>> needed;  // (what, key)
  // The 32 is only spare room for items and other texts; the list may grow past it.
  needed.reserve(levels.size() + BIOME_COUNT + 32);
  for (const std::string& level : levels) needed.emplace_back("level", level);
  if (engine::Resources::Resolve(ItemDB::RESOURCE_PATH, {".json"})) {
    engine::JsonResource record = engine::Resources::LoadJson(ItemDB::RESOURCE_PATH);
    if (record.ok()) {
      // Unlike the other captures this one is not forwarded, so what FromRecord logs does not
      // count as a fault here.
      LogCapture quiet;
      for (const ItemDB::Item& item : ItemDB::FromRecord(record.value, ItemDB::RESOURCE_PATH).itemList) {
        for (const std::string* key : {&item.nameID, &item.descriptionID, &item.shopDescriptionID}) {
          // An empty key asks for no text, so an item may leave out any of the three.
          if (!key->empty()) needed.emplace_back("item", *key);
        }
      }
    }
  }
  for (int i = 0; i < BIOME_COUNT; ++i) needed.emplace_back("biome", ToString(static_cast<BiomeID>(i)));
  MapChecker::NeededTexts(needed);

  // English is checked even when the list of languages is missing or leaves it out; the search
  // below keeps a name from being added twice.
  std::vector<std::string> languages{"English"};
  const std::string languagesFile = _assets + "/" + engine::Localization::LANGUAGES_RESOURCE + ".json";
  engine::JsonResource record = engine::Resources::LoadJson(engine::Localization::LANGUAGES_RESOURCE);
  if (!record.ok() || !record.value.is_object() || !record.value.contains("enabled") ||
      !record.value["enabled"].is_array()) {
    Fail(out, "names", languagesFile, "missing or without an \"enabled\" list of languages");
  } else {
    for (const auto& name : record.value["enabled"]) {
      if (name.is_string() && std::find(languages.begin(), languages.end(), name.get<std::string>()) == languages.end())
        languages.push_back(name.get<std::string>());
    }
  }
  for (const std::string& language : languages) {
    const std::string path = std::string("Localization/") + language;
    const std::string file = _assets + "/" + path + ".json";
    engine::JsonResource table = engine::Resources::LoadJson(path);
    if (!table.ok() || !table.value.is_object()) {
      // One fault for the whole table, instead of one for each key it would lack.
      Fail(out, "names", file, table.status == engine::JsonResource::Status::Missing ? "missing" : "not a JSON object");
      continue;
    }
    for (const auto& [what, key] : needed) {
      auto text = table.value.find(key);
      if (text == table.value.end() || !text->is_string() || text->get<std::string>().empty())
        Fail(out, "names", file, engine::Format("{0} has no text for {1} \"{2}\"", language, what, key));
    }
  }
  if (_failures == failuresBefore) {
    out << "ok   names                 " << needed.size() << " names in " << languages.size() << " languages\n";
  }
}

int LevelChecker::Run(std::ostream& out) {
  engine::Resources::SetRoot(_assets);
  const fs::path levelsFolder = fs::path(_assets) / "Levels";
  std::vector<std::string> levels;
  std::error_code ec;
  // With an error code passed in, a missing folder leaves the list empty instead of throwing, and
  // the empty list is then reported as a fault.
  if (fs::is_directory(levelsFolder, ec)) {
    for (const auto& entry : fs::directory_iterator(levelsFolder, ec)) {
      if (entry.is_directory()) levels.push_back(entry.path().filename().string());
    }
  }
  // Directory order is not fixed; sorting gives the report a stable order.
  std::sort(levels.begin(), levels.end());
  if (levels.empty()) Fail(out, "Levels", levelsFolder.string(), "no level found");

  const Clock::time_point start = Clock::now();
  for (const std::string& name : levels) CheckLevel(name, out);
  CheckRegistry(levels, out);
  CheckBiomes(out);
  CheckNames(levels, out);
  // Map faults come back through the callback, so they count in _failures and in the exit code
  // like the rest.
  MapChecker::Check(
      levels, [&](const std::string& file, const std::string& reason) { Fail(out, "map", file, reason); }, out);
  // Covers the checks of all kinds, while _solveSeconds adds up only the time spent inside
  // GridSolver::Solve.
  const double total = std::chrono::duration<double>(Clock::now() - start).count();

  out << std::fixed << std::setprecision(3) << "checked " << levels.size()
      << " levels: " << (_failures == 0 ? "all good" : engine::Format("{0} faults", _failures)) << "; solving took "
      << _solveSeconds * 1000 << " ms, the whole check " << total * 1000 << " ms\n";
  return _failures == 0 ? 0 : 1;
}
