#pragma once
// Reads the layer order from the architecture notes and checks every quoted include of src/,
// tools/ and bench/ against it.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class LayerChecker {
 public:
  explicit LayerChecker(std::filesystem::path root) : _root(std::move(root)) {}

  // Prints one line per fault ("file:line: ...") and returns the number of faults; a missing or
  // empty layer list counts as one.
  int Run(std::ostream& out);

  // The folders of the ```layers block of `doc`, bottom layer first (first word of each line).
  static std::vector<std::string> ReadLayers(const std::string& doc);

 private:
  int CheckFile(const std::filesystem::path& file, int fileLayer, std::ostream& out) const;
  int LayerOf(const std::string& folder) const;

  std::filesystem::path _root;
  std::vector<std::string> _layers;
};
