/*
 * Turns a Markdown table of levels into level and biome pairs. Read loads the file and hands its
 * text to Parse, which walks it line by line, skips what lies outside the section and cuts each
 * table row into trimmed cells. Both give up at the first fault and return nothing, and Read puts
 * the file name before Parse's message.
 */
#include "level_map_order.h"

#include <sstream>

#include "engine/storage.h"

namespace {

constexpr const char* SECTION = "## Shipped levels";

std::string Trim(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// The cells of a table row "| a | b | ... |".
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  // Starts after the first bar, so no empty cell leads the list: "| a | b |" gives "a" and "b",
  // since getline finds nothing after the last bar.
  std::istringstream in(line.substr(line.find('|') + 1));
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

}  // namespace

std::optional<std::vector<LevelMapOrder::Entry>> LevelMapOrder::Read(const std::string& file, std::string& error) {
  std::optional<std::string> text = engine::Storage::ReadFile(file);
  if (!text) {
    error = file + ": cannot be read";
    return std::nullopt;
  }
  std::optional<std::vector<Entry>> entries = Parse(*text, error);
  if (!entries) error = file + ": " + error;
  return entries;
}

std::optional<std::vector<LevelMapOrder::Entry>> LevelMapOrder::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  bool inSection = false;
  int rowIndex = 0;
  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.rfind("## ", 0) == 0) {
      // The next "## " heading ends the section, so later tables are not read; a "### " heading
      // does not match and ends nothing.
      if (inSection) break;
      inSection = line == SECTION;
      continue;
    }
    if (!inSection || line.empty() || line[0] != '|') continue;
    // The header row and the rule under it.
    if (rowIndex++ < 2) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() < 2 || cells[0].empty()) {
      error = "a row of the shipped levels has no level and biome: " + line;
      return std::nullopt;
    }
    std::optional<BiomeID> biome = BiomeIDFromString(cells[1]);
    if (!biome) {
      error = "level " + cells[0] + " names no biome (\"" + cells[1] + "\")";
      return std::nullopt;
    }
    entries.push_back({cells[0], *biome});
  }
  if (entries.empty()) {
    error = std::string("no \"") + SECTION + "\" table";
    return std::nullopt;
  }
  return entries;
}
