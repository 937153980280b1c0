#pragma once
// Draws the loaded scenes into the picture (a render target of the picture's size): for each
// camera by depth its clear and the world renderers in sorting order, then the screen fade, then
// the UI graphics in canvas order. Geometry is batched: one draw call per run of triangles that
// share a texture page. A frame is drawn only when something visible changed (or when forced).
// On SDL's software renderer, axis-aligned quads that a fill or a copy draws pixel for pixel like
// the triangles would go through its blitters instead, in the same order.
#include <cstdint>
#include <memory>

#include "engine/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct RenderStats {
  int drawCalls = 0;      // batches: runs of one texture page (one SDL_RenderGeometry each, except below)
  int geometryCalls = 0;  // SDL calls made: SDL_RenderGeometry,
  int fillCalls = 0;      //   SDL_RenderFillRects and
  int copyCalls = 0;      //   SDL_RenderCopy (the software renderer's fast quads)
  int clears = 0;
  int triangles = 0;
  int vertices = 0;
  int uploads = 0;      // pictures and glyphs sent to the GPU
  int growths = 0;      // reusable buffers or caches that had to grow (0 on a warm frame)
  int cachedItems = 0;  // draw items that came with the cached picture (software renderer)
};

struct LetterboxRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Largest rectangle of the picture's proportions centred in the window (black bars around).
LetterboxRect ComputeLetterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

class Renderer {
 public:
  // Draws through `sdl` (not owned) into a picture-sized render target.
  Renderer(SDL_Renderer* sdl, int pictureWidth, int pictureHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ok() const;
  int pictureWidth() const;
  int pictureHeight() const;

  // Whether something changed since the last drawn frame.
  bool needsRedraw() const;
  // Draws the picture when needed (always when forced); returns whether it drew. The stats
  // describe this call (all zero when it skipped).
  bool Render(bool force = false);
  const RenderStats& stats() const;
  // Whether the software renderer may draw quads as fills and copies (default). Off, every quad
  // is drawn as triangles: for comparing the two.
  void SetBlitQuads(bool enabled);
  // Whether the software renderer keeps the picture of the unchanging start of the draw list and
  // starts later frames from it (default). Off, every frame is drawn in full: for comparing.
  void SetPictureCache(bool enabled);

  // Copies the picture letterboxed into the window and presents it. With `windowPicture`, the
  // window's whole content (bars included, at the drawable's size read now) is read back first.
  void Present(Image* windowPicture = nullptr);
  // Reads the picture back (resized to the picture when needed).
  bool ReadPicture(Image& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A renderer without a window: SDL's software renderer on a picture-sized surface. For tests,
// benchmarks and headless runs.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width = 1920, int height = 1080);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return _renderer != nullptr && _renderer->ok(); }
  Renderer& renderer() { return *_renderer; }
  bool Render(bool force = false) { return _renderer->Render(force); }
  bool ReadPicture(Image& out) { return _renderer->ReadPicture(out); }
  const RenderStats& stats() const { return _renderer->stats(); }

 private:
  void* _surface = nullptr;
  SDL_Renderer* _sdl = nullptr;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine
