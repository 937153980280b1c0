/*
 * Checks that source files include only from their own layer or from lower ones. Run reads the
 * ordered folder list into _layers, where a folder's index is its height, then walks the source
 * trees and passes each file with its layer to CheckFile. CheckFile scans the quoted includes and
 * finds each target's height through LayerOf, so _layers must be filled before either is called.
 */
#include "layer_checker.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int kTopLayer = 1 << 20;  // main.cpp, tools/ and bench/: they may include any layer

// A file that cannot be opened gives an empty string, so Run reports a missing document as one
// without a layer list.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

}  // namespace

std::vector<std::string> LayerChecker::ReadLayers(const std::string& doc) {
  std::vector<std::string> layers;
  std::istringstream lines(doc);
  std::string line;
  bool inBlock = false;
  while (std::getline(lines, line)) {
    if (!inBlock) {
      inBlock = line.rfind("```layers", 0) == 0;
      continue;
    }
    if (line.rfind("```", 0) == 0) break;
    std::istringstream words(line);
    std::string folder;
    // Only the first word counts and a blank line adds nothing, so the rest of a line is free for
    // notes.
    if (words >> folder) layers.push_back(folder);
  }
  return layers;
}

int LayerChecker::LayerOf(const std::string& folder) const {
  auto it = std::find(_layers.begin(), _layers.end(), folder);
  return it == _layers.end() ? -1 : static_cast<int>(it - _layers.begin());
}

int LayerChecker::Run(std::ostream& out) {
  const fs::path doc = _root / "docs" / "architecture.md";
  _layers = ReadLayers(ReadFile(doc));
  if (_layers.empty()) {
    out << doc.string() << ": no ```layers block listing the layer order\n";
    return 1;
  }
  int faults = 0;
  for (const char* top : {"src", "tools", "bench"}) {
    const fs::path base = _root / top;
    if (!fs::is_directory(base)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      int layer = kTopLayer;
      const fs::path relative = fs::relative(file, base);
      // More than one path part means the file lies in a folder: "level/a.cpp" takes the layer of
      // "level", while "main.cpp" directly in src has one part and keeps kTopLayer.
      if (std::string(top) == "src" && std::distance(relative.begin(), relative.end()) > 1) {
        const std::string folder = relative.begin()->string();
        layer = LayerOf(folder);
        if (layer < 0) {
          out << fs::relative(file, _root).string() << ": folder src/" << folder
              << " is not in the layer order of docs/architecture.md\n";
          ++faults;
          continue;
        }
      }
      faults += CheckFile(file, layer, out);
    }
  }
  return faults;
}

int LayerChecker::CheckFile(const fs::path& file, int fileLayer, std::ostream& out) const {
  std::istringstream lines(ReadFile(file));
  std::string line;
  int number = 0;
  int faults = 0;
  const std::string name = fs::relative(file, _root).string();
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
    const size_t open = line.find('"', hash);
    if (open == std::string::npos) continue;  // <system> headers
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) continue;
    const std::string target = line.substr(open + 1, close - open - 1);
    const size_t slash = target.find('/');
    if (slash == std::string::npos || fs::exists(file.parent_path() / target)) continue;  // beside the file
    const std::string folder = target.substr(0, slash);
    const int targetLayer = LayerOf(folder);
    if (targetLayer < 0) {
      out << name << ":" << number << ": includes \"" << target << "\" from a folder outside the layer order\n";
      ++faults;
    } else if (targetLayer > fileLayer) {
      // fileLayer is a real index here: kTopLayer lies far above the list's indexes, so a file
      // with that layer does not get this far.
      out << name << ":" << number << ": includes \"" << target << "\", but " << folder
          << " is above this file's layer " << _layers[static_cast<size_t>(fileLayer)] << "\n";
      ++faults;
    }
  }
  return faults;
}
