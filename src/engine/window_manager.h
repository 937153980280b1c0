#pragma once
// What the windowing system does with a window the game asks to make fullscreen. On X11 that is
// the window manager's job (the EWMH _NET_WM_STATE_FULLSCREEN request); a bare X server has no
// window manager and ignores the request, while SDL believes it was done.
struct SDL_Window;

namespace engine::platform {

// True unless the window is on an X server whose window manager (if any) does not announce
// _NET_WM_STATE_FULLSCREEN support.
bool WindowManagerHandlesFullscreen(SDL_Window* window);

}  // namespace engine::platform
