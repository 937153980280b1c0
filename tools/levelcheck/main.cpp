// gridbound-levelcheck: proves the shipped levels are good puzzles and converts authored text
// grids into level pictures.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/image.h"
#include "engine/resources.h"
#include "level_checker.h"
#include "puzzle/grid_data_loader.h"

namespace {

const char* USAGE =
    "usage:\n"
    "  gridbound-levelcheck [ASSETS_FOLDER]           check every level (default: the game's assets)\n"
    "  gridbound-levelcheck convert GRID.txt OUT.png  text grid (text art or streaming-assets form) to a picture\n"
    "  gridbound-levelcheck preview LEVEL.png OUT.png [SCALE]\n"
    "                                                 enlarged copy with cell lines, for reviewing\n";

// One pixel per cell, with grid coordinates used directly as pixel coordinates. The image starts
// out white, so only the good cells need painting.
engine::Image PictureOf(const GridData& grid) {
  engine::Image image(grid.width, grid.height, engine::Color::White());
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      if (grid.IsGoodCell(x, y)) image.SetPixel(x, y, engine::Color::Black());
    }
  }
  return image;
}

int Convert(const std::string& input, const std::string& output) {
  GridData grid;
  std::string error;
  if (!ReadTextGrid(input, grid, error)) {
    std::cerr << input << ": " << error << "\n";
    return 1;
  }
  // A grid can be read without error and still hold no cells, so this stops it before a picture
  // with a zero side is made.
  if (grid.width < 1 || grid.height < 1) {
    std::cerr << input << ": empty grid\n";
    return 1;
  }
  if (!PictureOf(grid).SavePng(output)) return 1;
  std::cout << "wrote " << output << " (" << grid.width << "x" << grid.height << ")\n";
  return 0;
}

// Each cell becomes a scale x scale block, with light lines between cells and dark lines every
// five cells, as the grid is drawn in the game.
int Preview(const std::string& input, const std::string& output, int scale) {
  std::optional<engine::Image> picture = engine::Image::LoadPng(input);
  if (!picture) {
    std::cerr << input << ": cannot read the picture\n";
    return 1;
  }
  GridData grid = GridDataLoader::Load(*picture);
  // The extra pixel holds the closing line: 5 cells at scale 24 give 121 pixels, with lines at 0,
  // 24, 48, 72, 96 and 120.
  const int w = grid.width * scale + 1;
  const int h = grid.height * scale + 1;
  engine::Image image(w, h, engine::Color::White());
  const engine::Color thin(0.75f, 0.75f, 0.75f, 1);
  const engine::Color strong(0.35f, 0.35f, 0.35f, 1);
  for (int x = 0; x < grid.width; ++x) {
    for (int y = 0; y < grid.height; ++y) {
      // Blocks are painted before the lines, which then cover the first pixel column and row of
      // each block. At scale 24 a good cell shows 23 x 23 dark pixels.
      if (!grid.IsGoodCell(x, y)) continue;
      for (int i = 0; i < scale; ++i) {
        for (int j = 0; j < scale; ++j)
          image.SetPixel(x * scale + i, y * scale + j, engine::Color(0.1f, 0.1f, 0.1f, 1));
      }
    }
  }
  // The count includes grid.width, which draws the closing line on the last column. That line is
  // dark only when the width is a multiple of five.
  for (int c = 0; c <= grid.width; ++c) {
    for (int py = 0; py < h; ++py) {
      image.SetPixel(std::min(c * scale, w - 1), py, c % 5 == 0 ? strong : thin);
    }
  }
  // Rows come after columns, so where two lines cross, the row's shade wins.
  for (int r = 0; r <= grid.height; ++r) {
    for (int px = 0; px < w; ++px) image.SetPixel(px, std::min(r * scale, h - 1), r % 5 == 0 ? strong : thin);
  }
  return image.SavePng(output) ? 0 : 1;
}

}  // namespace

// Returns 2 for a bad command line. Otherwise the chosen action decides the code, 0 meaning
// success. A first argument that is none of the known words is taken as the assets folder.
int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") {
    std::cout << USAGE;
    return 0;
  }
  if (command == "convert") {
    if (argc != 4) {
      std::cerr << USAGE;
      return 2;
    }
    return Convert(argv[2], argv[3]);
  }
  if (command == "preview") {
    if (argc != 4 && argc != 5) {
      std::cerr << USAGE;
      return 2;
    }
    // Text that is not a number becomes 0 and is turned away by the range test. At scale 1 the
    // lines would cover every cell; 2 leaves one pixel of each visible.
    const int scale = argc == 5 ? std::atoi(argv[4]) : 24;
    if (scale < 2 || scale > 128) {
      std::cerr << "SCALE must be between 2 and 128\n";
      return 2;
    }
    return Preview(argv[2], argv[3], scale);
  }
  if (argc > 2) {
    std::cerr << USAGE;
    return 2;
  }
  const std::string assets = argc == 2 ? argv[1] : engine::Resources::Root();
  return LevelChecker(assets).Run(std::cout);
}
