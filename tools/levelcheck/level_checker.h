#pragma once
// Checks every level under an assets folder: its records read cleanly, its picture has a
// supported size, its text source (if any) matches the picture, its puzzle has exactly one
// solution, and it, the items and the biomes have a name in every language. Prints one line per level and one FAIL line
// per fault, naming the file.
#include <ostream>
#include <string>
#include <vector>

#include "puzzle/grid_data.h"

class LevelChecker {
 public:
  explicit LevelChecker(std::string assetsFolder) : _assets(std::move(assetsFolder)) {}
  // 0 when every level and record passes.
  int Run(std::ostream& out);

 private:
  void CheckLevel(const std::string& name, std::ostream& out);
  void CheckRegistry(const std::vector<std::string>& levels, std::ostream& out);
  void CheckBiomes(std::ostream& out);
  // Every level, item and biome has a name in every enabled language (English always counts).
  void CheckNames(const std::vector<std::string>& levels, std::ostream& out);
  void Fail(std::ostream& out, const std::string& what, const std::string& file, const std::string& reason);

  std::string _assets;
  int _failures = 0;
  double _solveSeconds = 0;
};

// Reads a text grid: the streaming-assets form when its third line is "W H", the text-art form
// otherwise. False with a message on a malformed file.
bool ReadTextGrid(const std::string& file, GridData& grid, std::string& error);
