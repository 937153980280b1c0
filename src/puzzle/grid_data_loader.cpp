#include "puzzle/grid_data_loader.h"

#include <cctype>
#include <limits>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/storage.h"

using engine::Log;

namespace {

constexpr const char* INVALID_FORMAT = "Invalid format";

// Calls onField for every piece between single spaces, empty pieces included.
template <class OnField>
int SplitAtSpaces(std::string_view text, OnField onField) {
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t end = text.find(' ', start);
    // Two spaces in a row give an empty piece, and an empty text gives one too, so the count is
    // the number of spaces plus 1.
    std::string_view field = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    onField(count, field);
    ++count;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count;
}

// Decimal integer with an optional sign; surrounding tabs and other non-space blanks are allowed,
// as the grids were first written by tools that tolerate them.
bool ParseInt(std::string_view text, int& value) {
  value = 0;
  size_t b = 0;
  size_t e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  bool negative = false;
  if (b < e && (text[b] == '+' || text[b] == '-')) {
    negative = text[b] == '-';
    ++b;
  }
  if (b == e) return false;
  long long result = 0;
  for (size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
    // Letting one more than the int maximum through keeps -2147483648 parseable; the check after
    // the sign is applied rejects the positive 2147483648. Leaving early also keeps a long run of
    // digits from overflowing result.
    if (result > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) result = -result;
  if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(result);
  return true;
}

std::string_view TrimSpaces(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

}  // namespace

GridData GridDataLoader::LoadFromRed(int width, int height, std::span<const float> red) {
  GridData grid;
  grid.Alloc(width, height);
  if (red.size() < static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height)) {
    Log::Error("Grid picture of {0} x {1} has only {2} pixels.", width, height, red.size());
    grid.Alloc(0, 0);
    return grid;
  }
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      grid.cells.Set(x, y,
                     red[static_cast<size_t>(y) * static_cast<size_t>(grid.width) + static_cast<size_t>(x)] < 0.5f);
    }
  }
  return grid;
}

GridData GridDataLoader::Load(const engine::Image& image) {
  std::vector<float> red(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      red[static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)] =
          image.GetPixel(x, y).r;
    }
  }
  return LoadFromRed(image.width(), image.height(), red);
}

GridData GridDataLoader::Load(const std::string& path) {
  const std::string file = engine::Storage::StreamingAssetsFolder() + "/" + path;
  if (!engine::Storage::IsSafeRelativePath(path)) {
    Log::Error("Refused grid file path \"{0}\".", path);
    return GridData();
  }
  TextGridReader reader;
  bool opened = engine::Storage::ReadLines(file, [&](std::string_view line) { return reader.ReadLine(line); });
  if (!opened) {
    Log::Error("Could not read the grid file {0}.", file);
    return GridData();
  }
  return reader.Finish();
}

bool TextGridReader::ReadLine(std::string_view line) {
  if (_stopped) return false;
  const int number = _lineNumber++;
  if (number == 2) {
    // Set even when the size line turns out invalid, so Finish does not log the same error a
    // second time.
    _sized = true;
    if (!ReadSizeLine(line)) _stopped = true;
  } else if (number >= 4 && number < _grid.height + 4) {
    if (!ReadRowLine(line, number - 4)) _stopped = true;
  }
  if (_sized && number >= _grid.height + 3) _stopped = true;
  return !_stopped;
}

bool TextGridReader::ReadSizeLine(std::string_view line) {
  int values[2] = {0, 0};
  bool parsed[2] = {false, false};
  int count = SplitAtSpaces(line, [&](int k, std::string_view field) {
    if (k < 2) parsed[k] = ParseInt(field, values[k]);
  });
  if (count != 2) {
    Log::Error(INVALID_FORMAT);
    return false;
  }
  // A negative or huge size would make no grid at all or exhaust memory: refuse it outright.
  for (int v : values) {
    // ParseInt leaves 0 in a value it could not read, so a malformed number can pass this range
    // check; the parsed test below catches it.
    if (v < 0 || v > MAX_SIZE) {
      Log::Error(INVALID_FORMAT);
      return false;
    }
  }
  _grid.Alloc(values[0], values[1]);
  if (!parsed[0] || !parsed[1]) {
    Log::Error(INVALID_FORMAT);
    return false;
  }
  return true;
}

bool TextGridReader::ReadRowLine(std::string_view line, int y) {
  const int width = _grid.width;
  // Outer spaces are trimmed because they would count as extra empty tokens. Cells are written
  // before the count is known, so a row of the wrong length keeps the cells set until then.
  int count = SplitAtSpaces(TrimSpaces(line), [&](int k, std::string_view token) {
    if (k < width) _grid.cells.Set(k, y, token == "#");
  });
  if (count != width) {
    Log::Error(INVALID_FORMAT);
    return false;
  }
  return true;
}

GridData TextGridReader::Finish() {
  if (!_sized) Log::Error(INVALID_FORMAT);
  _stopped = true;
  return std::move(_grid);
}
