#pragma once
// The shipped levels in map order with the biome each is played in, read from the table of
// docs/levels.md ("## Shipped levels"), which the world map is laid out from. Reading the table
// itself keeps the balance report and the documented map from drifting apart.
#include <optional>
#include <string>
#include <vector>

#include "foundation/biome_id.h"

class LevelMapOrder {
 public:
  struct Entry {
    std::string level;
    BiomeID biome = BiomeID::Village;
  };

  // The table's rows in order; none, with `error` saying why, when the file, the section or a
  // row's biome cannot be read.
  static std::optional<std::vector<Entry>> Read(const std::string& file, std::string& error);
  // The same from the document's text.
  static std::optional<std::vector<Entry>> Parse(const std::string& text, std::string& error);
};
