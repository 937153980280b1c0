#pragma once
// The text form levels are authored in: one line per row, top row first so the file looks like
// the picture, "#" for a filled cell and "." for an empty one. Lines starting with ";" are
// comments; blank lines are ignored.
#include <string>
#include <string_view>

#include "puzzle/grid_data.h"

class TextArt {
 public:
  // False with a message naming the line on a malformed text (unknown character, ragged rows,
  // no rows).
  static bool Parse(std::string_view text, GridData& grid, std::string& error);
  static std::string Write(const GridData& grid);
};
