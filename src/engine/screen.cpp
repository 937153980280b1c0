#include "engine/screen.h"

#include <SDL.h>

namespace engine {

namespace {
std::function<void(bool)>& FullscreenHandler() {
  static std::function<void(bool)> handler;
  return handler;
}
}  // namespace

void Screen::KeepAwake() { SDL_DisableScreenSaver(); }

void Screen::SetFullscreen(bool fullscreen) {
  if (FullscreenHandler()) {
    FullscreenHandler()(fullscreen);
  } else {
    s_fullscreen = fullscreen;
  }
}

void Screen::SetFullscreenHandler(std::function<void(bool)> handler) { FullscreenHandler() = std::move(handler); }

}  // namespace engine
