/*
 * Converts between a text picture and the cells of a GridData. Parse checks and collects the
 * picture rows first and allocates the grid only once they have all passed, so a rejected text
 * leaves the grid as it was. Both directions flip vertically, because y = 0 is the bottom row.
 */
#include "puzzle/text_art.h"

#include <vector>

#include "engine/format.h"
#include "engine/storage.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  engine::Storage::ForEachLine(text, [&](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

std::string_view TrimBlanks(std::string_view line) {
  size_t b = line.find_first_not_of(" \t");
  // Without this return, a line of blanks would reach substr with npos, which throws.
  if (b == std::string_view::npos) return {};
  size_t e = line.find_last_not_of(" \t");
  return line.substr(b, e - b + 1);
}

}  // namespace

bool TextArt::Parse(std::string_view text, GridData& grid, std::string& error) {
  std::vector<std::string_view> rows;  // top row first
  std::vector<std::string_view> lines = SplitLines(text);
  size_t width = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = TrimBlanks(lines[i]);
    if (line.empty() || line.front() == ';') continue;
    for (char c : line) {
      if (c != '#' && c != '.') {
        error = engine::Format("line {0}: unexpected character '{1}' (use '#' and '.')", i + 1, std::string(1, c));
        return false;
      }
    }
    // Skipped lines never get here, so the width comes from the first picture row and is at least
    // 1.
    if (rows.empty()) width = line.size();
    if (line.size() != width) {
      error = engine::Format("line {0}: {1} cells, the first row has {2}", i + 1, line.size(), width);
      return false;
    }
    rows.push_back(line);
  }
  if (rows.empty()) {
    error = "no rows";
    return false;
  }
  const int height = static_cast<int>(rows.size());
  grid.Alloc(static_cast<int>(width), height);
  for (int r = 0; r < height; ++r) {
    // With three rows, r = 0 (the top line) goes to y = 2 and r = 2 to y = 0.
    const int y = height - 1 - r;
    for (size_t x = 0; x < width; ++x) grid.cells.Set(static_cast<int>(x), y, rows[static_cast<size_t>(r)][x] == '#');
  }
  return true;
}

std::string TextArt::Write(const GridData& grid) {
  std::string text;
  for (int y = grid.height - 1; y >= 0; --y) {
    for (int x = 0; x < grid.width; ++x) text += grid.IsGoodCell(x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}
