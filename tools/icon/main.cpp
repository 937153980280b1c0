// gridbound-icon OUT.png SIZE FILE.json
// Renders one pixel-art record as a square SIZE×SIZE picture with its transparency kept, each art
// pixel a sharp block: the desktop icons are made from the game's own text art at build time.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/image.h"
#include "engine/render/sprite.h"

namespace {

int Run(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: gridbound-icon OUT.png SIZE FILE.json\n";
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size < 8 || size > 1024) {
    std::cerr << "SIZE must be between 8 and 1024\n";
    return 2;
  }
  std::ifstream in(argv[3]);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  auto sprite = record.is_discarded() ? nullptr : engine::Sprite::ParsePixelArt(record, argv[3]);
  if (!sprite) {
    std::cerr << "gridbound-icon: " << argv[3] << " is not a pixel-art record\n";
    return 1;
  }
  const engine::Rect r = sprite->rect();
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  if (w != h || size % w != 0) {
    std::cerr << "gridbound-icon: the art is " << w << "x" << h << "; it must be square and divide " << size << "\n";
    return 1;
  }
  const int scale = size / w;
  engine::Image icon(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.SetPixel(x, y,
                    sprite->image().GetPixel(static_cast<int>(r.x) + x / scale, static_cast<int>(r.y) + y / scale));
    }
  }
  if (!icon.SavePng(argv[1])) {
    std::cerr << "gridbound-icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "gridbound-icon: " << e.what() << "\n";
    return 1;
  }
}
