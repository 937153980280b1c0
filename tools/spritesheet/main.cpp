// gridbound-spritesheet OUT.png SCALE FILE.json...
// Lays the sprites out left to right on a checkered background (so transparency shows), each
// enlarged SCALE times, wrapping rows at about 1600 pixels. Bad files are named and skipped.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/render/sprite.h"

namespace {

// The gap, in sheet pixels, around the edges and between sprites. It is not multiplied by SCALE.
constexpr int kMargin = 8;
constexpr int kRowWidth = 1600;

engine::Color Blend(engine::Color under, engine::Color over) {
  const float a = over.a;
  return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a), 1};
}

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: gridbound-spritesheet OUT.png SCALE FILE.json...\n";
    return 2;
  }
  const int scale = std::atoi(argv[2]);
  if (scale < 1 || scale > 64) {
    std::cerr << "SCALE must be between 1 and 64\n";
    return 2;
  }
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i]);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value instead of throwing. A file
    // that cannot be opened leaves the text empty and ends the same way.
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    auto sprite = record.is_discarded() ? nullptr : engine::Sprite::ParsePixelArt(record, argv[i]);
    if (!sprite) {
      std::cerr << "skipped " << argv[i] << "\n";
      ++failures;
      continue;
    }
    sprites.push_back(sprite);
  }
  // Shelf layout.
  struct Place {
    // The sprite's top left corner, with y counted down from the top of the sheet.
    int x, y;
  };
  std::vector<Place> places;
  int x = kMargin, y = kMargin, shelf = 0, width = 0;
  for (const auto& s : sprites) {
    const int w = static_cast<int>(s->rect().width) * scale, h = static_cast<int>(s->rect().height) * scale;
    // The first sprite of a row never wraps, so one wider than the limit gets a row to itself and
    // widens the sheet. At x = 1500, a sprite 128 pixels wide would end at 1628 and moves down.
    if (x > kMargin && x + w > kRowWidth) {
      x = kMargin;
      y += shelf + kMargin;
      shelf = 0;
    }
    places.push_back({x, y});
    x += w + kMargin;
    shelf = std::max(shelf, h);
    // x has already moved past the gap, so the width includes the right margin.
    width = std::max(width, x);
  }
  const int height = y + shelf + kMargin;
  // With no sprites the width is 0, and the minimum of 1 still gives an image that has pixels.
  engine::Image sheet(std::max(width, 1), std::max(height, 1));
  for (int py = 0; py < sheet.height(); ++py) {
    for (int px = 0; px < sheet.width(); ++px) {
      const bool dark = ((px / 8) + (py / 8)) % 2 == 0;
      sheet.SetPixel(px, py, dark ? engine::Color{0.55f, 0.55f, 0.6f, 1} : engine::Color{0.7f, 0.7f, 0.75f, 1});
    }
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& s = *sprites[i];
    const engine::Rect r = s.rect();
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    for (int ty = 0; ty < h; ++ty) {  // rows from the top
      for (int sx = 0; sx < w; ++sx) {
        // Image rows count from the bottom, so the top row (ty = 0) of a 16-pixel sprite is read
        // at r.y + 15.
        const engine::Color c = s.image().GetPixel(static_cast<int>(r.x) + sx, static_cast<int>(r.y) + h - 1 - ty);
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            const int px = places[i].x + sx * scale + dx;
            // Turns the layout's downward y into the image's upward one.
            const int py = sheet.height() - 1 - (places[i].y + ty * scale + dy);
            // Reads the checkered pixel back to blend over it, so the background must be painted
            // first.
            sheet.SetPixel(px, py, Blend(sheet.GetPixel(px, py), c));
          }
        }
      }
    }
  }
  if (!sheet.SavePng(argv[1])) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << "wrote " << argv[1] << " with " << sprites.size() << " sprites\n";
  // Skipped files give exit code 1 even though the sheet was written with the rest.
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "gridbound-spritesheet: " << e.what() << "\n";
    return 1;
  }
}
