/*
 * Holds pictures as tightly packed RGBA bytes with the top row first, while pixel access counts y
 * from the bottom. Colours are converted between floats and bytes on the way in and out. PNG files
 * go through temporary SDL surfaces, which are freed before the functions return.
 */
#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace engine {

namespace {
// Clamping first keeps the result within a byte, and rounding picks the nearest step: 0.5 gives
// 127.5, which becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _rgba(static_cast<size_t>(width) * height * 4) {
  // The colour is converted once: pictures made at start-up (the map's sliced panels) are large.
  const uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 0) return;  // already zeroed
  for (size_t i = 0; i < _rgba.size(); i += 4) std::memcpy(&_rgba[i], pixel, 4);
}

Color Image::GetPixel(int x, int y) const {
  // Flips y to the stored row order. In a 10 by 4 picture, pixel (2, 0) lies in stored row 3, at
  // byte (3 * 10 + 2) * 4 = 128. Coordinates must be inside the picture; they are not checked.
  const uint8_t* p = &_rgba[(static_cast<size_t>(_height - 1 - y) * _width + x) * 4];
  return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f, static_cast<float>(p[2]) / 255.0f,
          static_cast<float>(p[3]) / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
  uint8_t* p = &_rgba[(static_cast<size_t>(_height - 1 - y) * _width + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  // RGBA32 means R, G, B, A in memory order on any byte order, which matches the layout of _rgba.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  Image image;
  image._width = rgba->w;
  image._height = rgba->h;
  image._rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Copied row by row because a surface's pitch may exceed width * 4, while _rgba has no
    // padding.
    std::memcpy(&image._rgba[static_cast<size_t>(row) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

bool Image::SavePng(const std::string& path) const {
  if (empty()) return false;
  // The surface borrows the pixel buffer without copying it, so freeing the surface leaves _rgba
  // intact. The const_cast is only there for SDL's signature, as saving just reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_rgba.data()), _width, _height, 32,
                                                            _width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Log::Error("Could not write the picture {0}: {1}", path, SDL_GetError());
  return ok;
}

}  // namespace engine
