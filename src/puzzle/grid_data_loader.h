#pragma once
// Builds a GridData from a level picture or from a text grid in the streaming-assets folder.
#include <span>
#include <string>
#include <string_view>

#include "puzzle/grid_data.h"

namespace engine {
class Image;
}

class GridDataLoader {
 public:
  // A pixel whose red component is below 0.5 is a filled cell; y counts from the bottom row.
  static GridData Load(const engine::Image& image);
  // A text grid at StreamingAssetsFolder() + "/" + path. A missing file, or a path that leaves the
  // folder, logs an error naming it and gives an empty 0 x 0 grid.
  static GridData Load(const std::string& path);

  // Core of the picture form: red components in 0..1, bottom row first, each row left to right
  // (pixel (x, y) is element y * width + x).
  static GridData LoadFromRed(int width, int height, std::span<const float> red);
};

// Reads the text grid form one line at a time (line 2: "W H"; lines 4 .. H + 3: rows, bottom row
// first, "#" for a filled cell). Malformed lines log "Invalid format" and stop the reading.
class TextGridReader {
 public:
  // False once reading has stopped (an invalid line, or every row read).
  bool ReadLine(std::string_view line);
  // The grid read so far. A text that ended before its size line counts as invalid.
  GridData Finish();

  // Largest column or row count accepted; beyond it the size line is invalid.
  static constexpr int MAX_SIZE = 1024;

 private:
  bool ReadSizeLine(std::string_view line);
  bool ReadRowLine(std::string_view line, int y);

  GridData _grid;
  int _lineNumber = 0;
  bool _sized = false;
  bool _stopped = false;
};
